/*
 * Plays on a real folder and checks what the save file holds after the process dies or the disk
 * refuses to let files grow. The fixture writes a profile and starts the game on it once, so that
 * comparisons begin with a file that has already been through a start-up. One test kills a forked
 * child over and over and learns through shared memory how many kills it had finished; the other
 * limits the file size while the game plays on.
 */
#include "frame/profile/profile.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "drive/headless/headless_game.h"
#include "engine/ini.h"
#include "platform/storage/disk_storage.h"
#include "soak/profiles.h"
#include "soak_size.h"
#include "support/scratch_folder.h"

namespace gravewick {
namespace {

/// The real game on a real folder.
struct game_on_disk {
    explicit game_on_disk(const std::filesystem::path& folder) : disk(folder) {
        rig.storage = &disk;
        rig.launch();
    }
    void kill_a_zombie() {
        count_kill(rig.game());
        rig.run();
    }
    int kills() { return rig.game().profile.kills; }

    // Declared before the rig, which holds a pointer to it, so that it is built first and
    // destroyed last.
    platform::disk_storage disk;
    drive::headless_game rig;
};

class profile_on_disk : public testing::Test {
protected:
    profile_on_disk() {
        platform::disk_storage(folder.path).replace("data.dat", soak::veteran_profile(chance));
        const game_on_disk first_start(folder.path);
    }

    /// The file, with the kills left out: all that must never change.
    std::string the_rest() const {
        ini_document file = ini_document::parse(platform::disk_storage(folder.path).read("data.dat").bytes);
        file.set("rank", "kills", "");
        return file.text();
    }
    long files() const { return std::ranges::distance(std::filesystem::directory_iterator(folder.path)); }

    [[noreturn]] void write_until_killed(std::atomic<int>& written) const {
        // A failed assertion in the parent returns before the kill. The alarm then ends the child,
        // whose loop has no end of its own.
        constexpr unsigned seconds_if_orphaned = 60;
        ::alarm(seconds_if_orphaned);
        game_on_disk victim(folder.path);
        while (true) {
            victim.kill_a_zombie();
            // Set after the kill's frame has run, so the file can be ahead of this number but must
            // not be behind it.
            written = victim.kills();
        }
    }

    random_source chance{1};
    scratch_folder folder;
};

TEST_F(profile_on_disk, holds_all_that_was_written_before_the_process_was_killed) {
    const std::string before = the_rest();
    const long files_before = files();
    // Shared pages stay common to both processes after the fork; an ordinary variable would be
    // copied, and the parent would wait for ever.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& written = *new (shared) std::atomic<int>;

    int caught_in_the_act = 0;
    for (int death = 0; death < soak_size(25, 1000); ++death) {
        written = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) write_until_killed(written);
        while (written == 0) {
            ASSERT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "it died by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // A random wait of up to 2 ms lets the signal land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(chance.whole(0, 2000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        caught_in_the_act += files() > files_before ? 1 : 0;

        // A child that dies between saving kill 41 and reporting it leaves 41 in the file and 40
        // here: a difference of 1. A negative one would be a lost kill.
        const int unconfirmed = game_on_disk(folder.path).kills() - written;
        ASSERT_TRUE(unconfirmed == 0 || unconfirmed == 1) << "death " << death << ": " << unconfirmed;
        ASSERT_EQ(the_rest(), before) << "death " << death;
        ASSERT_EQ(files(), files_before) << "a half-written file has outlived the next start";
    }
    std::cout << caught_in_the_act << " kills left a half-written file behind.\n";
    ::munmap(shared, sizeof written);
}

/// While it lives, no file grows beyond a few lines.
class full_disk {
public:
    // By default SIGXFSZ ends the process. Ignored, it turns a write past the limit into an
    // ordinary error.
    full_disk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops. The hard one stays, so the destructor may raise the soft one
        // again.
        const rlimit tight{100, usual_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    full_disk(const full_disk&) = delete;
    ~full_disk() {
        ::setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    void (*handler_)(int);
};

TEST_F(profile_on_disk, outlasts_a_full_disk_and_catches_up_when_there_is_room_again) {
    const std::string before = the_rest();
    const long files_before = files();
    game_on_disk playing(folder.path);
    const int kills = playing.kills();
    {
        const full_disk no_room;
        for (int zombie = 0; zombie < 30; ++zombie) playing.kill_a_zombie();
        playing.rig.game().quit_match();  // A restart reloads the profile.
        playing.rig.run(2);
    }
    EXPECT_EQ(playing.kills(), kills + 30);
    EXPECT_EQ(std::ranges::count_if(playing.rig.device.warnings,
                                    [](const std::string& line) { return line.find("data.dat") != line.npos; }),
              1);
    EXPECT_EQ(files(), files_before);
    EXPECT_EQ(game_on_disk(folder.path).kills(), kills);
    EXPECT_EQ(the_rest(), before);

    playing.kill_a_zombie();
    // The thirty unsaved kills and the one made with room to write arrive together.
    EXPECT_EQ(game_on_disk(folder.path).kills(), kills + 31);
}

}  // namespace
}  // namespace gravewick
