/*
 * Feeds touches, mouse, gamepad, keys and typed codes into a running match and reads the result
 * back from the hero, his hands, the money and the sounds heard. Input set by a test takes effect
 * in the frames that run after it, so the checks come after those frames. The last tests do the
 * same for the quick save, through a settings file kept in memory.
 */
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/controls/virtual_move_tatti.h"
#include "frame/controls/virtual_tatti.h"
#include "support/match_test.h"

namespace gravewick {
namespace {

class sticks : public match_test {
protected:
    static constexpr vec2 move_stick{60, 270};
    static constexpr vec2 aim_stick{420, 270};

    sticks() { config.platform = platform_kind::touch; }
    int shots() const { return times_heard(snd_handgun); }
};

TEST_F(sticks, the_move_stick_walks_sideways_and_jumps_well_up) {
    struct pull {
        vec2 by;
        bool left, right, jump;
    };
    begin();
    // There is no release between the pulls, so their order matters: at 180 px the finger loses
    // the stick, and 90 px, which is within reach, then gives nothing. The jump does not go by
    // height alone: (0, -30) is exactly 30 long and does not jump, (-5, -30) is about 30.4 and
    // does.
    for (const pull& each :
         {pull{{3, 0}, false, false, false}, pull{{3.5, 0}, false, true, false}, pull{{-20, 40}, true, false, false},
          pull{{3.5, -31}, false, false, true}, pull{{5, -31}, false, true, true}, pull{{0, -30}, false, false, false},
          pull{{-5, -30}, true, false, true}, pull{{179, 0}, false, true, false}, pull{{180, 0}, false, false, false},
          pull{{90, 0}, false, false, false}}) {
        press(move_stick + each.by);
        run();
        const walk_input way = one<virtual_move_tatti>().way;
        EXPECT_EQ(std::tie(way.left, way.right, way.jump), std::tie(each.left, each.right, each.jump))
            << each.by.x << ", " << each.by.y;
    }
}

TEST_F(sticks, the_aim_stick_turns_him_at_a_touch_and_fires_when_pulled_out) {
    begin();
    press(move_stick + vec2{30, 0}, 0);
    press(aim_stick + vec2{-34, 0}, 1);
    run(10);
    EXPECT_EQ(hands().angle, 180);
    EXPECT_GT(hero().position.x, start.x) << "backward";
    EXPECT_EQ(shots(), 0) << "on the edge of the base";

    // This pull is about 48.3 long, more than the 45 that fires below, so length alone does not
    // decide: 44 is still too little on its longer side.
    input.move_pointer(1, aim_stick + vec2{-44, 20});
    run(5);
    EXPECT_EQ(shots(), 0) << "10 px beyond the base";

    input.move_pointer(1, aim_stick + vec2{-45, 0});
    run(22);
    EXPECT_EQ(shots(), 3);

    release(1);
    run(20);
    EXPECT_EQ(shots(), 3);
    EXPECT_EQ(hands().angle, 0) << "the move stick turns him again";
}

TEST_F(sticks, floating_ones_appear_under_the_fingers_and_go_with_them) {
    store("game", "control_scheme", 2);
    begin();
    press({300, 160}, 0);
    run();
    EXPECT_FALSE(one<virtual_tatti>().visible) << "on the border of its zone";
    release(0);
    run();

    press({80, 200}, 0);
    press({300, 200}, 1);
    run();
    input.move_pointer(0, {120, 200});
    // 50 px up and half a pixel aside gives about 89.4 degrees, hence the tolerance of 1.
    input.move_pointer(1, {300.5, 150});
    run(5);
    EXPECT_EQ(hero().position.x, start.x + 20);
    EXPECT_NEAR(hands().angle, 90, 1);
    EXPECT_EQ(shots(), 1);

    release(0);
    release(1);
    run();
    EXPECT_FALSE(one<virtual_tatti>().visible || one<virtual_move_tatti>().visible);
}

TEST_F(sticks, the_corner_pauses_but_not_on_the_desktop) {
    for (const platform_kind platform : {platform_kind::touch, platform_kind::desktop}) {
        boot(platform);
        begin();
        click({460, 20});
        EXPECT_EQ(game().paused(), platform == platform_kind::touch);
    }
}

using aiming = match_test;

TEST_F(aiming, the_mouse_behind_him_turns_him_round) {
    begin();
    input.move_pointer(0, view_centre + vec2{-50, 50});
    run();
    // The target lies down and to the left, at 225 degrees, and the first frame ends 45 short of
    // it.
    EXPECT_EQ(hands().angle, 270);
    run();
    EXPECT_NEAR(hands().angle, 225, 0.01);
    EXPECT_EQ(hero().scale.x, -1);
}

TEST_F(aiming, the_right_stick_swings_the_short_way_and_a_held_trigger_keeps_the_facing) {
    boot(platform_kind::console);
    begin();
    hands().angle = 340;
    input.right_stick(0) = heading(10);
    // From 340 to 10 is 30 degrees through 360: half of it, then half of the rest, then the last
    // 7.5.
    for (const double expected : {355.0, 2.5, 10.0}) {
        run();
        EXPECT_NEAR(hands().angle, expected, 0.01);
    }
    input.right_stick(0) = {};
    input.left_stick(0) = {-1, 0};
    input.set_pad_button(0, pad_button::rt, true);
    run(3);
    EXPECT_EQ(hero().scale.x, 1);
    input.set_pad_button(0, pad_button::rt, false);
    run();
    EXPECT_EQ(hands().angle, 180);
}

using cheating = match_test;

TEST_F(cheating, each_code_acts_once_and_none_of_its_letters_does_anything_else) {
    begin();
    type("bankvaultpour");
    run(5);
    EXPECT_EQ(match().money, 1050);
    EXPECT_TRUE(match().cheater);

    type("fullclipsforme");
    EXPECT_EQ(hands().cur_w_clip(), 70);

    type("tracehexon");
    add_dummy(200);
    tap(key::enter);
    EXPECT_TRUE(shows("DEBUGMODE ON"));
    EXPECT_EQ(count<zombie>(), 0);
    EXPECT_EQ(match().money, 9999);

    type("tracehexon");
    type("endthisup");
    EXPECT_TRUE(hero().health.died);
    // Two of the codes contain an h, which by itself saves the match and leads to the city.
    EXPECT_EQ(game().room(), arena);
    // Five codes were typed, tracehexon twice, so each played the sound once.
    EXPECT_EQ(times_heard(snd_cheat), 5);
}

TEST_F(cheating, several_letters_in_one_frame_open_no_inventory) {
    begin();
    type("fullc");
    // An i pressed in the same frame as its neighbours must still count as part of the code and
    // not as the inventory key.
    for (const key letter : {key::l, key::i, key::p}) input.set_key(letter, true);
    input.type("lip");
    run();
    EXPECT_FALSE(game().paused());
}

TEST_F(cheating, is_for_the_desktop_alone) {
    boot(platform_kind::touch);
    begin();
    type("skyrun");
    EXPECT_EQ(match().money, 50);
}

using quick_saving = match_test;

TEST_F(quick_saving, carries_the_match_over_to_the_city_once) {
    begin();
    // These values differ from those a new match starts with (level 1, money 50, 10 hp), so one
    // that was not carried over would show.
    match().level = 6;
    match().money = 321;
    hero().hp = 4;
    give({weapon_id::ak47, true});
    tap(key::h);
    run(2);
    EXPECT_EQ(game().room(), map_city);
    EXPECT_EQ(match().level, 6);
    EXPECT_EQ(match().money, 321);
    EXPECT_EQ(hero().hp, 4);
    EXPECT_EQ(hands().weapon.code(), 1);
    tap(key::digit1);
    EXPECT_EQ(hands().weapon.code(), 109);

    // The save was spent on the first arrival; a second visit starts afresh.
    visit(map_city);
    run(3);
    EXPECT_EQ(match().level, 1);
}

TEST_F(quick_saving, brings_a_man_saved_on_his_death_screen_back_on_his_feet) {
    begin();
    hero().hp = 0;
    run(40);
    ASSERT_TRUE(hero().health.died);
    tap(key::h);
    run(2);
    EXPECT_EQ(game().room(), map_city);
    EXPECT_EQ(stored("game", "current_hp", "settings.ini"), "0") << "the save holds what was";
    run(60);
    EXPECT_EQ(hero().hp, 10);
    EXPECT_FALSE(hero().health.dyingg || hero().health.died);
}

TEST_F(quick_saving, restores_the_default_for_an_impossible_value) {
    // Entries are judged one by one: the meat of 3 survives among neighbours that fall back, a bad
    // first weapon to code 1 and a bad second one to an empty slot. The file has to be there
    // before the match begins, as that is when it is read.
    memory.files["settings.ini"] =
        "[game]\nload=1\ncurrent_round=-4\ncurrent_money=lots\ncurrent_hp=99\nweapon1=99\nweapon2=105\nmeat=3\n";
    begin();
    EXPECT_EQ(match().level, 1);
    EXPECT_EQ(match().money, 50);
    EXPECT_EQ(hero().hp, 10);
    EXPECT_EQ(hands().slot1.code(), 1);
    EXPECT_TRUE(hands().slot2.empty());
    EXPECT_EQ(hands().throws.meat_peace, 3);
}

}  // namespace
}  // namespace gravewick
