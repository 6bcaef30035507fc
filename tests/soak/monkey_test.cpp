#include <gtest/gtest.h>

#include "soak/episode.h"
#include "soak_size.h"

namespace soak {
namespace {

/// GRAVEWICK_EPISODE in the environment names the first episode, to play one again or to try new ones.
int first_episode() {
    const char* wanted = std::getenv("GRAVEWICK_EPISODE");
    return wanted ? std::stoi(wanted) : 0;
}

TEST(random_input, breaks_nothing_and_leaves_a_way_on_and_a_way_out) {
    const int episodes = soak_size(90, 450);  // 90 open once in every room on every platform.
    for (int number = first_episode(); number < first_episode() + episodes; ++number) {
        episode run(number);
        // Those that end early end on all manner of screens; the long ones get far into a match.
        const int frames = number % 7 == 0 ? soak_size(1000, 9000) : soak_size(100, 1200);
        EXPECT_NO_THROW({
            for (int frame = 0; frame < frames; ++frame) run.run_frame();
            run.finish();
        }) << run.description();
    }
}

TEST(the_same_seed_and_input, give_the_same_run_alone_or_beside_other_games) {
    const int frames = soak_size(400, 3000);
    for (int number = 0; number < soak_size(6, 60); ++number) {
        episode alone(number);
        std::vector<std::uint64_t> prints;
        for (int frame = 0; frame < frames; ++frame) {
            alone.run_frame();
            prints.push_back(alone.fingerprint());
        }

        episode twin(number);
        episode stranger(number + 6);
        int frames_like_the_stranger = 0;
        for (int frame = 0; frame < frames; ++frame) {
            stranger.run_frame();
            twin.run_frame();
            ASSERT_EQ(twin.fingerprint(), prints[frame]) << twin.description() << ", frame " << frame;
            frames_like_the_stranger += stranger.fingerprint() == prints[frame] ? 1 : 0;
        }
        EXPECT_EQ(twin.rig.memory.files, alone.rig.memory.files) << twin.description();
        EXPECT_LT(frames_like_the_stranger, frames / 2) << "the fingerprint tells nothing apart";
    }
}

}  // namespace
}  // namespace soak
