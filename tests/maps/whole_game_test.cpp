/*
 * Plays whole matches on three platforms, from the menus through rounds and a death to a new try,
 * and checks that equal seeds give equal matches. pick and confirm hide whether a pad or a pointer
 * is in use, so one script serves all platforms. The autoplayer is switched on to make progress
 * and off to let the hero die, and the tests wait for states rather than fixed times wherever the
 * pace is up to the match.
 */
#include "baked/rooms.h"
#include "frame/controls/dead_buttons.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "support/menu_test.h"
#include "world/companions/bot.h"
#include "world/waves/door.h"

namespace gravewick {
namespace {

constexpr int minutes = 60 * frames_per_second;

class whole_game : public menu_test, public testing::WithParamInterface<platform_kind> {
protected:
    bool has_pad() const { return GetParam() == platform_kind::console; }

    void pick(menu_button_code code) {
        if (!has_pad()) return choose(code);
        // Guards the pointer used below. A failure leaves only this helper, so the tests check the
        // room after picking.
        ASSERT_TRUE(button(code));
        // Moves down at most five times, stopping as soon as the button has the focus.
        for (int rows = 0; rows < 5 && !button(code)->focused; ++rows) tap(pad_button::down);
        tap(pad_button::a);
        settle();
    }
    /// Takes what the pad's focus is on, which a pointer finds at `place`.
    void confirm(vec2 place) { has_pad() ? tap(pad_button::a) : click(place); }
};

INSTANTIATE_TEST_SUITE_P(platforms, whole_game,
                         testing::Values(platform_kind::desktop, platform_kind::console, platform_kind::touch),
                         [](const auto& info) {
                             if (info.param == platform_kind::desktop) return "desktop";
                             return info.param == platform_kind::console ? "console" : "touch";
                         });

TEST_P(whole_game, from_the_start_up_through_rounds_and_a_death_to_a_second_try) {
    boot(GetParam());
    settle();
    pick(menu_button_code::start);
    ASSERT_TRUE(in(room_game_settings));
    pick(menu_button_code::survival);
    ASSERT_TRUE(in(room_select_map));
    confirm(view_centre);
    ASSERT_TRUE(run_until([&] { return in(map_test); }));
    const int doors = count<door>();

    autoplay(true);
    // Wants progress in both senses: four rounds survived and at least one door opened.
    ASSERT_TRUE(run_until([&] { return match().level > 4 && count<door>() < doors; }, 5 * minutes));
    EXPECT_TRUE(one<player>().is_up());
    EXPECT_FALSE(one<handgun>().slot2.empty());

    // With nobody at the controls he is bound to be overrun, which brings up the dead_buttons.
    autoplay(false);
    ASSERT_TRUE(run_until([&] { return game().exists<dead_buttons>(); }, 5 * minutes));
    settle();
    const int kills = profile().kills;
    EXPECT_GE(kills, 6 + 8 + 10 + 12);
    EXPECT_EQ(stored("rank", "kills"), std::to_string(kills));

    // Turns a position in the room into one on the screen: x 900 with the view's corner at 400 is
    // clicked at 500.
    confirm(one<dead_buttons>().position - game().view_corner);
    run(5);
    ASSERT_TRUE(in(map_test));
    EXPECT_EQ(one<player>().hp, ally_parent::full_health);
    EXPECT_EQ(match().level, 1);
    EXPECT_EQ(match().money, 50);
    EXPECT_EQ(count<door>(), doors);
    EXPECT_TRUE(one<handgun>().slot2.empty());

    autoplay(true);
    EXPECT_TRUE(run_until([&] { return match().level > 2; }, 2 * minutes));
    // The profile keeps its kills across the new try, so the old total is the mark to beat.
    EXPECT_GT(profile().kills, kills);
}

TEST_P(whole_game, the_autoplayer_revives_throws_and_falls_back_on_the_katana) {
    boot(GetParam());
    start_match(map_test, game_mode::survival, 1);
    one<player>().immortal = true;
    autoplay(true);
    run(frames_per_second);

    one<bot>().hp = 0;
    // Seen in two steps, so that a companion who got up without his help would not pass.
    EXPECT_TRUE(run_until([&] { return one<player>().reviving; }));
    EXPECT_TRUE(run_until([&] { return one<bot>().is_up(); }));

    auto& hands = one<handgun>();
    EXPECT_TRUE(run_until([&] { return hands.throws.shows() && hands.playing(); }, 10 * minutes));

    // Takes away each alternative in turn: no companion to help, no roaming, no ammunition, and a
    // pistol in both slots, which leaves the katana.
    game().remove_all<bot>();
    pilot->roams = false;
    hands.ammo = {};
    hands.slot1 = hands.slot2 = {weapon_id::pistol};
    EXPECT_TRUE(run_until([&] { return hands.katana_in_use(); }));
}

TEST_P(whole_game, the_same_seed_gives_the_same_match) {
    const auto play_a_while = [&] {
        // A fresh game for each run, so nothing carries over from the first to the second.
        drive::headless_game rig;
        rig.config.platform = GetParam();
        rig.input.connect_pad(0, has_pad());
        rig.launch();
        rig.start_match(map_city, game_mode::survival, 2);
        rig.autoplay(true);
        rig.run(minutes);
        // The next random number is compared as well, which reveals a run that drew more or fewer
        // numbers even if position and points agree.
        return std::tuple(rig.game().one<player>().position, rig.game().match.points, rig.game().random().next());
    };
    const auto first = play_a_while();
    // Points are the only double in the tuple. Without any, two idle matches would be equal and
    // prove little.
    EXPECT_GT(std::get<double>(first), 0);
    EXPECT_EQ(play_a_while(), first);
}

}  // namespace
}  // namespace gravewick
