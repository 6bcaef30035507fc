/*
 * Plays short scripted matches to check how the hero moves, dies and retries, and how accessories,
 * trophies and the daily mission pay out. A test first stores the rank, perk or stock it needs,
 * starts a match with begin(), changes the hero, the match or the input, and runs a counted number
 * of frames before it looks. Those frame counts carry the timing under test, so changing one can
 * change what a test proves. Loops that call begin() again rely on it for a fresh world.
 */
#include <functional>
#include <set>

#include "baked/rooms.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "frame/controls/dead_buttons.h"
#include "frame/feedback.h"
#include "play/effects/jumpcloud.h"
#include "play/projectiles/meat_bait.h"
#include "support/match_test.h"
#include "world/companions/bot.h"
#include "world/objects/lights.h"
#include "world/waves/door.h"

namespace gravewick {
namespace {

using testing::StartsWith;

class walking : public match_test {
protected:
    void hold(key which, int frames) {
        input.set_key(which, true);
        run(frames);
        input.set_key(which, false);
    }
};

TEST_F(walking, goes_four_pixels_a_frame_and_faster_with_the_skill_in_wwz_alone) {
    store("rank", "skill7", 18);
    // Sixteen frames make 64 pixels in survival and about 74.67 in wwz, where the stored skill
    // adds 6/9 of a pixel a frame.
    for (const auto& [mode, pace] : {std::pair(game_mode::survival, 4.0), std::pair(game_mode::wwz, 4 + 6 / 9.0)}) {
        begin(mode);
        mixer.played.clear();
        hold(key::d, 16);
        EXPECT_NEAR(hero().position.x, start.x + 16 * pace, 1e-6);
        EXPECT_EQ(hero().sprite, spr_player_walk);
        EXPECT_EQ(times_heard(snd_step1) + times_heard(snd_step2) + times_heard(snd_step3), 2);
    }
    hold(key::a, 1);
    EXPECT_EQ(hero().sprite, spr_player_walk_back) << "he still faces the mouse";
}

TEST_F(walking, jumps_68_pixels_and_comes_to_rest_on_the_floor) {
    begin();
    hold(key::w, 1);
    // y grows downwards, so the top of the jump is the smallest y. Sixty frames leave time to land
    // again as well.
    double highest = start.y;
    for (int frame = 0; frame < 60; ++frame) {
        highest = std::min(highest, hero().position.y);
        run();
    }
    EXPECT_EQ(start.y - highest, 68);
    EXPECT_NEAR(hero().position.y, start.y, 1);
    EXPECT_EQ(hero().sprite, spr_player_stand);
}

struct landings {
    int pulses = 0;
    int puffs = 0;
    bool operator==(const landings&) const = default;
};
// GoogleTest finds this function through the argument's type, so it has to stay in the same
// namespace as landings.
void PrintTo(const landings& each, std::ostream* out) { *out << each.pulses << " pulses, " << each.puffs << " puffs"; }

/// Each fall ends in one landing, with one pulse and one set of puffs, however far its last step would have gone.
TEST_F(walking, lands_once_from_every_height_and_rests_on_the_floor) {
    constexpr int puffs_per_landing = 5;
    // Drops a body from the given height above the spot and counts what its landing caused. Both
    // tallies belong to the whole game, so they are emptied first, and the 45 frames must cover
    // even the fall from 100 pixels.
    const auto fall_onto = [&](instance& body, vec2 spot, double height) {
        game().remove_all<jumpcloud>();
        device.haptics.clear();
        body.place_at(spot - vec2{0, height});
        run(45);
        EXPECT_EQ(body.position.y, spot.y) << height;
        return landings{static_cast<int>(std::ranges::count(device.haptics, static_cast<int>(haptic::pulse))),
                        count<jumpcloud>()};
    };
    for (const auto& [platform, system] : {std::pair{platform_kind::touch, operating_system::android},
                                           std::pair{platform_kind::desktop, operating_system::desktop}}) {
        config.platform = platform;
        device.os = system;
        boot();
        begin(game_mode::survival, 1);
        bot& companion = one<bot>();
        run(60);  // It has come down into the map.
        for (double height = 30; height <= 100; height += 2) {
            EXPECT_EQ(fall_onto(hero(), start, height), (landings{1, puffs_per_landing})) << height;
            EXPECT_EQ(fall_onto(companion, on_floor(300), height), (landings{0, puffs_per_landing})) << height;
        }
    }
}

TEST_F(walking, stops_short_of_walls_and_at_the_left_limit_and_stands_steady_beside_them) {
    begin();
    place("solid", {704, 64}, {32, 384});
    hold(key::d, 60);
    EXPECT_NEAR(hero().box().right, 698, 2);

    hero().place_at({746, start.y});
    run(10);
    // A set keeps each distinct x once, so a size of 1 means that he did not shift by even a
    // fraction in four frames.
    std::set<double> places;
    for (int frame = 0; frame < 4; ++frame, run()) places.insert(hero().position.x);
    EXPECT_EQ(places.size(), 1U);

    hero().place_at(start);
    hold(key::a, 150);
    EXPECT_EQ(hero().position.x, 200);
    EXPECT_NEAR(game().view_corner.x, 170, 0.01);
}

TEST_F(walking, hangs_still_while_play_is_paused) {
    begin();
    // Five frames leave him in mid-air, so comparing the whole position shows that neither the
    // jump nor the walk goes on during the pause.
    hold(key::w, 5);
    tap(key::escape);
    const vec2 frozen = hero().position;
    hold(key::d, 20);
    EXPECT_EQ(hero().position, frozen);
}

TEST_F(walking, out_of_the_room_brings_an_apology_and_the_way_back) {
    begin();
    hero().place_at({600, 900});
    run(5);
    EXPECT_TRUE(shows("out of the frikking map!"));
    click(view_centre + vec2{0, 65});
    run();
    EXPECT_EQ(hero().position, start);
    EXPECT_FALSE(game().paused());
}

using dying = match_test;

TEST_F(dying, one_zombie_bites_at_a_time_and_once_in_ten_frames) {
    begin();
    // One stands on each side, both in reach. Twenty-five frames have room for three bites ten
    // frames apart, which takes 10 hp to 7; zombies biting independently would take about six.
    add_dummy(5);
    add_dummy(-5);
    run(25);
    EXPECT_EQ(hero().hp, 7);
}

TEST_F(dying, each_type_of_zombie_takes_what_it_is_after) {
    struct visit {
        zombie_type type;
        double hp, money, hp_after, money_after;
        int zombies_after;
    };
    using enum zombie_type;
    // The mummy takes 1 hp in both rows, but 9 money stays 9 while 10 becomes 0. The doctor takes
    // the money, leaves the health alone and is gone. A zgs bites a hero with 2 hp and stays; at 1
    // hp it spares him, takes the money and is gone.
    for (const visit& each :
         {visit{mummy, 10, 9, 9, 9, 1}, visit{mummy, 10, 10, 9, 0, 1}, visit{doctor, 10, 500, 10, 0, 0},
          visit{zgs, 2, 500, 1, 500, 1}, visit{zgs, 1, 500, 1, 0, 0}}) {
        begin();
        place("darkness", {});
        hero().hp = each.hp;
        match().money = each.money;
        add_dummy(5, each.type);
        run();
        SCOPED_TRACE(code_of(each.type));
        EXPECT_EQ(hero().hp, each.hp_after);
        EXPECT_EQ(match().money, each.money_after);
        EXPECT_EQ(count<zombie>(), each.zombies_after);
    }
    // These counts speak for the last row alone, the zgs that met a hero with 1 hp.
    EXPECT_EQ(count<darkness>(), 0);
    EXPECT_EQ(count<meat_bait>(), 1);
}

TEST_F(dying, alone_settles_the_score_once_and_brings_the_buttons_a_second_later) {
    begin();
    match().level = 7;
    match().money = 120;
    hero().hp = 0;
    run(30);
    EXPECT_THAT(texts(), Contains(StartsWith("YOU SURVIVED FOR:#7 ROUNDS...#")));
    EXPECT_EQ(count<dead_buttons>(), 0);
    run();
    EXPECT_EQ(count<dead_buttons>(), 2);
    // A long stay on the death screen must not add the score again: 7 rounds at 2 points each and
    // 120 money at 2 points each make 254.
    run(1200);
    EXPECT_EQ(match().points, 14 + 240);
}

TEST_F(dying, nine_lives_gives_one_more) {
    store("rank", "selected_perk", code_of(perk_id::nine_lives));
    begin();
    const zombie& bystander = add_dummy(50);
    hero().hp = 0;
    run(3);
    EXPECT_EQ(hero().hp, 10);
    EXPECT_EQ(match().points, 0);
    EXPECT_LT(bystander.hp, 1000);
    hero().hp = 0;
    run();
    EXPECT_TRUE(shows("YOU SURVIVED 1 ROUND!?#"));
}

TEST_F(dying, the_last_punch_takes_the_whole_round_along_queue_and_all) {
    store("rank", "selected_perk", code_of(perk_id::last_punch));
    begin();
    add_dummy(100);
    add_dummy(900);
    match().unactive_zombies = 5;
    match().total_zombies += 5;
    hero().hp = 0;
    run();
    EXPECT_EQ(count<zombie>(), 0);
    EXPECT_EQ(match().active_zombies + match().unactive_zombies, 0);
    EXPECT_EQ(match().total_zombies, 0);
    EXPECT_EQ(match().points, 2 + 100 + 20);
}

class death_screen : public match_test {
protected:
    // The buttons come up in the 31st frame after death, so 35 frames leave them ready for a
    // click.
    void die() {
        hero().hp = 0;
        run(35);
    }
};

TEST_F(death_screen, retries_at_a_click_and_asks_before_it_quits) {
    begin();
    die();
    press({176, 280});
    run(2);
    ASSERT_TRUE(hero().health.died) << "the press alone does nothing";
    release();
    run();
    EXPECT_EQ(hero().hp, 10);

    die();
    // Right of the centre is no, left is yes. After the no he is back on the death screen, so the
    // second pass can ask again; its yes then leads to the start-up room.
    for (const double answer : {60, -60}) {
        click({304, 280});
        run();
        ASSERT_TRUE(shows("Are you sure?"));
        click(view_centre + vec2{answer, 45});
    }
    EXPECT_EQ(game().room(), room_startup);
}

TEST_F(death_screen, holds_a_player_whom_a_cheat_has_raised) {
    input.connect_pad(0, true);
    begin();
    die();
    type("risefromdus");
    input.left_stick(0) = {1, 0};
    run(5);
    EXPECT_EQ(hero().hp, 10);
    EXPECT_EQ(hero().position.x, start.x);
}

TEST_F(death_screen, takes_the_gamepad_and_does_not_ask_again_for_the_press_that_said_no) {
    boot(platform_kind::console);
    begin();
    die();
    flick({1, 0});
    tap(pad_button::a);
    run();
    ASSERT_TRUE(shows("Are you sure?"));
    // Right and A answer no. The quit button is still selected underneath, so the frames that
    // follow would show it if the same press reached that too.
    tap(pad_button::right);
    tap(pad_button::a);
    run(3);
    EXPECT_FALSE(game().paused());
    tap(pad_button::left);
    tap(pad_button::a);
    EXPECT_EQ(hero().hp, 10);
}

using accessories = match_test;

TEST_F(accessories, dual_wield_and_molotovs_are_paid_for_once_in_round_two_and_never_in_challenge) {
    struct match_played {
        game_mode mode;
        perk_id perk;
        bool active;
        const char *pistols_left, *molotovs_left;
    };
    // All three start with 3 of each. Survival uses up one of both, the desert_eagle perk spares
    // the pistol, and challenge neither grants nor charges anything.
    for (const match_played& each : {match_played{game_mode::survival, perk_id::none, true, "2", "2"},
                                     match_played{game_mode::wwz, perk_id::desert_eagle, true, "3", "2"},
                                     match_played{game_mode::challenge, perk_id::none, false, "3", "3"}}) {
        store("accessories", "item0", 3);
        store("accessories", "item2", 3);
        store("rank", "selected_perk", code_of(each.perk));
        boot();
        begin(each.mode);
        EXPECT_EQ(hero().dual_wield && hero().molo, each.active);
        EXPECT_EQ(stored("accessories", "item2"), "3");
        // The match's own level is the loop variable, so the game passes through rounds 2 and 3.
        // Paying in both would leave 1 instead of 2.
        for (match().level = 2; match().level < 4; ++match().level) run(3);
        EXPECT_EQ(stored("accessories", "item0"), each.pistols_left);
        EXPECT_EQ(stored("accessories", "item2"), each.molotovs_left);
    }
}

TEST_F(accessories, the_second_pistol_fires_once_for_free_and_not_during_a_pause) {
    store("accessories", "item0", 1);
    begin();
    fire();
    run(2);
    tap(key::escape);
    run(30);
    tap(key::backspace);
    run(20);
    EXPECT_EQ(times_heard(snd_handgun), 2);
    EXPECT_EQ(hands().cur_w_bul(), 6);
}

using totals = match_test;

TEST_F(totals, earn_their_trophies_at_the_two_second_check_and_pay_once) {
    struct goal {
        const char* trophy;
        int pays;
        // Called with 1 it stops one short of the goal, and with 0 it lands exactly on it.
        std::function<void(int short_by)> reach;
    };
    const std::array goals{
        goal{"0", 8, [&](int short_by) { hero().headshots = 100 - short_by; }},
        goal{"2", 8, [&](int short_by) { match().money = 5000 - short_by; }},
        goal{"3", 10, [&](int short_by) { match().level = 20 - short_by; }},
        goal{"12", 10, [&](int short_by) { profile().kills = 5001 - short_by; }},
        goal{"18", 10, [&](int short_by) { match().crawlers = 50 - short_by; }},
        goal{"19", 6, [&](int short_by) { short_by == 0 ? game().remove_all<door>() : void(); }},
    };
    begin();
    place("door", on_floor(900));
    run(200);
    for (const goal& each : goals) {
        SCOPED_TRACE(each.trophy);
        match().signals.stand_still = 0;
        const int before = std::stoi(stored("rank", "points"));
        each.reach(1);
        run(60);
        EXPECT_EQ(stored("trophys", each.trophy), "0");
        each.reach(0);
        // Two checks fit in here, so a trophy that paid at each of them would add its points
        // twice.
        run(120);
        EXPECT_EQ(stored("trophys", each.trophy), "1");
        EXPECT_EQ(std::stoi(stored("rank", "points")), before + each.pays);
    }
    EXPECT_EQ(stored("trophys", "12", "stranger.vokpro"), "1");
    EXPECT_EQ(profile().vok_points, 1) << "the menus' balance waits for the next start-up";
}

TEST_F(totals, accomplish_the_daily_mission_once_and_only_if_it_was_set_in_this_run) {
    store("todo", "task_given", device.date.day);
    store("todo", "mission_type", code_of(mission_kind::money));
    store("todo", "task_amount", 40);
    // A match without doors would earn this trophy and its 6 points, so it is marked as earned to
    // keep the total below at 4.
    store("trophys", "19", 1);
    begin();
    run(60);
    EXPECT_EQ(stored("todo", "last_day"), "");

    // Passing through this room is what sets the mission for this run. The first match then
    // accomplishes it; the second shows no banner and leaves the points at 4.
    visit(room_game_settings);
    for (int attempt = 0; attempt < 2; ++attempt) {
        begin();
        run(60);
        EXPECT_EQ(shows("-ACCOMPLISHED-"), attempt == 0);
        EXPECT_EQ(stored("rank", "points"), "4");
    }
}

}  // namespace
}  // namespace gravewick
