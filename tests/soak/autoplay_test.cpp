#include <gtest/gtest.h>

#include "frame/maps.h"
#include "frame/profile/profile.h"
#include "play/player/player.h"
#include "soak/invariants.h"
#include "soak/profiles.h"
#include "soak/way_out.h"
#include "soak_size.h"

namespace gravewick {
namespace {

/// With his wounds healed, so that he sees the later rounds.
void play_until_round(drive::headless_game& rig, int last_round) {
    constexpr int longest_round = 10 * 60 * frames_per_second;
    rig.autoplay(true);
    for (int round = 1; round <= last_round; ++round) {
        for (int frame = 0; rig.game().match.level < round; ++frame) {
            if (frame == longest_round) throw soak::fault(rig.game(), "the round does not end");
            auto& hero = rig.game().one<player>();
            if (!hero.health.died) hero.hp = ally_parent::full_health;
            soak::run_checked(rig);
        }
    }
    rig.autoplay(false);
}

class autoplayed_match : public testing::TestWithParam<platform_kind> {};

TEST_P(autoplayed_match, stays_sound_on_every_map_and_in_every_mode) {
    random_source chance(code_of(GetParam()));
    for (const map_entry& map : maps) {
        for (const game_mode mode : {game_mode::survival, game_mode::wwz, game_mode::challenge}) {
            drive::headless_game rig;
            rig.config.platform = GetParam();
            rig.seed = chance.next();
            rig.memory.files["data.dat"] = soak::veteran_profile(chance);
            rig.launch();
            rig.input.connect_pad(0, GetParam() == platform_kind::console);
            rig.start_match(map.room, mode, chance.whole(0, max_companions));
            EXPECT_NO_THROW({
                play_until_round(rig, soak_size(2, 13));
                soak::find_main_menu(rig);
            }) << "in mode "
               << code_of(mode);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(on_each_platform, autoplayed_match,
                         testing::Values(platform_kind::desktop, platform_kind::console, platform_kind::touch));

}  // namespace
}  // namespace gravewick
