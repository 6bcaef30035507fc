/*
 * Plays matches frame by frame and checks what they count, store and draw: cash, play time,
 * trophies, ranks, cups, the pause menu and the display. A typical test begins a round, puts a
 * counter just short of its threshold, runs some frames, and reads the points paid, the stored
 * values or the texts on the screen. Thirty frames make one second of the clock. Settings are
 * stored before the match begins, and own_all_but() comes before the counter is moved, so that no
 * trophy but those named there can add to the points.
 */
#include "baked/hud.h"
#include "baked/rooms.h"
#include "frame/awards/vok_points_ingame.h"
#include "frame/maps.h"
#include "world/world_test.h"

namespace gravewick {
namespace {

using testing::IsSupersetOf;

// start_round() needs a match under way and leaves the level one short, so that the match itself
// counts up to the round and what hangs on its start takes place: start_round(20) sets 19. The
// spawner gives the round zombies from 1500 ahead, and the immortal player cannot end the match by
// dying.
class books : public world_test {
protected:
    void start_round(int round) {
        match().level = round - 1;
        place("zombie_spawn", on_floor(1500));
        hero().immortal = true;
    }
};

// The same stored skill is there for both modes: survival ignores it and starts with 50, while wwz
// adds 23 for a level of 7.
TEST_F(books, start_cash_is_fifty_and_the_sponsor_adds_to_it_in_wwz) {
    boot();
    store("rank", "skill6", 7);
    for (const auto& [mode, cash] : {std::pair(game_mode::survival, 50), std::pair(game_mode::wwz, 73)}) {
        begin(mode);
        EXPECT_EQ(match().money, cash);
    }
}

TEST_F(books, the_live_limit_follows_the_performance_setting_except_on_the_console) {
    struct row {
        platform_kind platform;
        int performance, limit;
    };
    // The touch and console rows store the same performance of 1, yet the console keeps the limit
    // of 10 that the desktop has at 0.
    for (const row& each :
         {row{platform_kind::touch, 1, 15}, {platform_kind::desktop, 0, 10}, {platform_kind::console, 1, 10}}) {
        boot(each.platform);
        store("settings", "performance", each.performance);
        begin();
        EXPECT_EQ(match().active_zombielimit, each.limit);
    }
}

TEST_F(books, the_clock_runs_through_a_pause_and_each_time_trophy_comes_on_the_hour) {
    struct row {
        int hours, id, points;
        std::string_view banner;
    };
    for (const row& each :
         {row{1, 8, 4, "1 HOUR"}, {5, 9, 8, "5 HOURS!?"}, {10, 10, 14, "10 HOURS!?"}, {15, 11, 20, "15 HOURS!?"}}) {
        begin_round(1);
        own_all_but({trophy_id{each.id}});
        // Two seconds short of the hour, such as 0:59:58 in the first row. The first 30 frames
        // bring 59:59 and pay nothing, the next 30 fill the hour, all of it while paused.
        profile().time = {each.hours - 1, 59, 58};
        pause();
        run(30);
        EXPECT_EQ(paid(), 0);
        run(30);
        EXPECT_EQ(stored("time", "second"), "59") << "the file is a second behind";
        expect_trophy(each.id, each.points, each.banner);
        run(10);
        // Ten frames later the file has caught up with the full hour, and the trophy has not been
        // paid a second time.
        EXPECT_EQ(stored("time", "hour") + ":" + stored("time", "minute"), std::to_string(each.hours) + ":0");
        EXPECT_EQ(paid(), 0);
    }
}

TEST_F(books, standing_for_31_seconds_of_play_earns_a_trophy_and_a_step_starts_the_count_again) {
    begin_round(1);
    own_all_but({trophy_id::stuck});
    run(25 * 30);
    tap(key::d);
    // Before the step 750 frames went by and after it 900, more than 31 seconds together but not
    // in one stretch. The paused frames do not count either, so the 30 after resuming make 930,
    // which is 31 seconds.
    run(30 * 30);
    pause();
    run(100);
    EXPECT_EQ(paid(), 0);
    resume();
    run(30);
    expect_trophy(21, 6, "U STUCK?");
    run(60);
    EXPECT_EQ(paid(), 0);
}

TEST_F(books, rounds_20_to_50_pay_once_at_every_tenth) {
    // The paying rounds give a fifth of their number: 20 gives 4 and 50 gives 10. Rounds 10 and 60
    // lie outside the range, and 25 is no tenth.
    for (const auto& [round, points] : {std::pair(10, 0), {20, 4}, {25, 0}, {30, 6}, {40, 8}, {50, 10}, {60, 0}}) {
        begin_round(1);
        start_round(round);
        run(150);
        EXPECT_EQ(paid(), points) << round;
    }
}

TEST_F(books, the_hit_that_fills_the_bar_brings_a_rank_a_skill_point_and_perhaps_a_trophy) {
    struct row {
        int rank, points;
        std::string_view banner;
    };
    const std::initializer_list<row> rows{
        {4, 2, "RANK 4#nobody"},          {5, 2, "RANK 5#recruit"},          {10, 12, "RANK 10#soldier"},
        {30, 12, "RANK 30#crazy madman"}, {40, 2, "RANK 40#God, I assume?"},
    };
    for (int skill_points = 0; const row& each : rows) {
        begin_round(1, game_mode::wwz);
        // Each new rank pays 2 points. With these two trophies left open, ranks 10 and 30 pay 10
        // more, hence the 12 in their rows.
        own_all_but({trophy_id::rank_10, trophy_id::rank_30});
        profile().rank_level = each.rank - 1;
        // One short of a full bar, which takes five times the square of the old rank: for rank 4
        // that is 5 * 3 * 3 - 1 = 44. A single hit then has to fill it.
        profile().rank_xp = 5 * (each.rank - 1) * (each.rank - 1) - 1;
        add_dummy(60);
        aim_at(on_floor(60));
        EXPECT_EQ(paid(), 0);
        fire();
        run(10);
        EXPECT_THAT(texts(), Contains(each.banner));
        EXPECT_EQ(paid(), each.points);
        EXPECT_EQ(stored("rank", "level"), std::to_string(each.rank));
        EXPECT_EQ(stored("rank", "XP"), "1");
        // The stored skill points carry over from row to row, so the expected figure climbs from 1
        // to 5 instead of starting again.
        EXPECT_EQ(stored("rank", "skillpoints"), std::to_string(++skill_points));
    }
    // These are strings put end to end: "11" means that each of the two trophies is stored as "1".
    EXPECT_EQ(stored("trophys", "6") + stored("trophys", "7"), "11");
    EXPECT_EQ(profile().vok_points, 1) << "the menus' balance waits for the next start";
}

TEST_F(books, cups_are_won_in_challenge_alone_in_order_and_once_for_each_map) {
    struct row {
        int entry;
        game_mode mode;
        int round, points, cup;
        std::string_view notice;
    };
    // The order of the rows matters, since cups stay stored from one to the next. Map 1 wins
    // bronze at round 10 and gets nothing more at 14. Map 3 has no cup yet, so round 24 brings
    // bronze and silver together for 2 * 10 points, with silver as the cup that is kept.
    const std::initializer_list<row> rows{
        {1, game_mode::survival, 30, 0, 0, ""},
        {1, game_mode::challenge, 9, 0, 0, ""},
        {1, game_mode::challenge, 10, 10, 1, "Bronze!"},
        {1, game_mode::challenge, 14, 0, 1, ""},
        {3, game_mode::challenge, 24, 20, 2, "Silver!"},
        {3, game_mode::challenge, 25, 10, 3, "Gold!"},
        {3, game_mode::challenge, 30, 10, 4, "You are the best of the best!"},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.round);
        boot();
        // The entry is both the index into maps and the key under which the cup is stored, so a
        // cup on one map leaves the others alone.
        start_match(maps.at(each.entry).room, each.mode, 0);
        own_all_but({});
        run(150);
        match().level = each.round;
        run(3);
        EXPECT_EQ(paid(), each.points);
        EXPECT_EQ(stored("challenges", std::to_string(each.entry)), std::to_string(each.cup));
        EXPECT_EQ(count<vok_points_ingame>(), 0);
        if (each.notice.empty()) continue;
        EXPECT_THAT(texts(), Contains(each.notice));
        EXPECT_EQ(drawn(spr_pokaali).front().frame, each.cup);
    }
}

using pause_menu = world_test;

TEST_F(pause_menu, continues_restarts_and_quits) {
    begin_round(4);
    match().money = 300;
    const zombie& walker = add_zombie(200);
    EXPECT_FALSE(device.cursor_visible);
    pause();
    const double stood = walker.position.x;
    run(20);
    EXPECT_EQ(walker.position.x, stood);
    EXPECT_TRUE(device.cursor_visible);
    // The three entries of the menu lie 45 apart: continue above the centre, restart on it and
    // quit below.
    click(view_centre + vec2{0, -45});
    run(5);
    EXPECT_LT(walker.position.x, stood);
    EXPECT_EQ(hands().cur_w_bul(), 7) << "the click is no shot";

    // Awarded before the restart to show that points outlive it. The restart puts the money back
    // to 50 and clears the zombies, but the balance in the main menu is 6, these 5 on top of 1.
    award_vok_points(game(), 5);
    input.pause();
    run(2);
    click(view_centre);
    run();
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(match().money, 50);
    EXPECT_EQ(count<zombie>(), 0);

    pause();
    click(view_centre + vec2{0, 45});
    ASSERT_TRUE(run_until([&] { return game().room() == room_main_menu; }));
    EXPECT_EQ(profile().vok_points, 6);
}

using display = books;

TEST_F(display, shows_the_counts_and_the_line_of_its_mode) {
    struct row {
        game_mode mode;
        int round;
        std::string line;
    };
    // In challenge the line names the next round that wins a cup: 10, 15, 25, then 30. Standing at
    // 10 already shows 15, and at 30 no goal is left.
    const std::initializer_list<row> rows{
        {game_mode::survival, 3, "Score: 0"},    {game_mode::wwz, 3, "LVL: 1"},
        {game_mode::challenge, 9, "   RND 10"},  {game_mode::challenge, 10, "   RND 15"},
        {game_mode::challenge, 24, "   RND 25"}, {game_mode::challenge, 29, "   RND 30"},
        {game_mode::challenge, 30, "YOU WIN!"},
    };
    for (const row& each : rows) {
        begin_round(each.round, each.mode);
        add_dummy(150);
        run(10);
        // Besides the line of the mode these are the round, the one dummy, the starting cash, and
        // the pistol's loaded and spare rounds.
        const std::vector<std::string> wanted{each.line, "Round:" + std::to_string(each.round), "     1", "50", "7/49"};
        EXPECT_THAT(texts(), IsSupersetOf(wanted));
        EXPECT_EQ(drawn(spr_pokaali).size(), each.line.starts_with("   RND") ? 1U : 0U);
    }
}

TEST_F(display, the_cash_runs_after_the_money_by_halves) {
    begin_round(1);
    match().money = 157;
    // Lets the shown figure settle on 157 first, as the run below starts from there. The gap of
    // 100 to 57 then shrinks to 50, 25, 12, 6, 3, 1 and 0, with fractions dropped.
    run(10);
    match().money = 57;
    for (const char* shown : {"107", "82", "69", "63", "60", "58", "57", "57"}) {
        run();
        EXPECT_THAT(texts(), Contains(shown));
    }
}

TEST_F(display, warns_of_an_empty_gun_but_not_behind_the_katana) {
    begin_round(1);
    // Both the loaded and the spare rounds must be gone for "0/0".
    hands().ammo.bul(weapon_id::pistol) = hands().ammo.clip(weapon_id::pistol) = 0;
    run(2);
    EXPECT_THAT(texts(), IsSupersetOf({"NO AMMO", "0/0"}));
    tap(key::digit3);
    EXPECT_FALSE(shows("NO AMMO") || shows("0/0"));
}

TEST_F(display, each_banner_runs_for_its_time_and_only_the_round_banner_waits_for_a_pause) {
    begin_round(1);
    match_signals& signals = match().signals;
    start_round(2);
    run();
    // Waits for both, the zombies of the round and the end of its banner.
    EXPECT_EQ(frames_until([&] { return match().total_zombies > 0 && !signals.new_round; }), 137);

    // Raised again by hand just before the pause. The other two banners run out twice meanwhile,
    // 63 + 104 + 51 + 84 = 302 frames, and the round banner must still be there. Their second
    // showing is shorter than the first, so each pass has its own numbers.
    signals.new_round = true;
    pause();
    for (const auto& [gun, promotion] : {std::pair(63, 104), std::pair(51, 84)}) {
        signals.announce_gun("UZI");
        EXPECT_EQ(frames_until([&] { return !signals.new_gun; }), gun);
        signals.promote("Gold!");
        EXPECT_EQ(frames_until([&] { return !signals.promoted; }), promotion);
    }
    EXPECT_THAT(texts(), Contains("ROUND 2"));
}

TEST_F(display, two_trophies_at_once_both_pay_and_the_banner_shows_the_later_one) {
    begin_round(1);
    own_all_but({trophy_id::air_kill, trophy_id::my_money, trophy_id::stuck});
    // Counts the frames out of 300 in which the banner stands at its resting place, 64 below the
    // top of the view, leaving out those in which it slides.
    const auto frames_at_rest = [&] {
        int frames = 0;
        for (int frame = 0; frame < 300; ++frame) {
            run();
            for (const sprite_command& banner : drawn(spr_show_trophy))
                frames += about(banner.position.y - game().view_corner.y, 64);
        }
        return frames;
    };
    zombie& doctor = add_zombie(150, zombie_type::doctor);
    // Lifted 50 off the floor so that the kill counts as one in the air. It earns two trophies at
    // once, and the 20 points expected below are the sum of 16 and 4.
    doctor.place_at(on_floor(150) - vec2{0, 50});
    kill(doctor);
    EXPECT_THAT(texts(), IsSupersetOf({"+16", "+4"}));
    expect_trophy(23, 20, "AIR KILL");
    const int first = frames_at_rest();
    award_trophy(game(), trophy_id::stuck);
    // The banner of a single trophy rests 50 frames longer than that of the two together, so the
    // pair has to be measured before the third is awarded.
    EXPECT_EQ(frames_at_rest() - first, 80 - 30);
}

TEST_F(display, a_bite_flashes_for_twenty_frames) {
    begin_round(1);
    add_zombie(20);
    ASSERT_TRUE(run_until([&] { return hero().hp < 10; }));
    // Without this a second bite could fall into the count of the flash.
    game().remove_all<zombie>();
    EXPECT_EQ(frames_until([&] { return drawn(spr_damage_screen).empty(); }), 20);
}

}  // namespace
}  // namespace gravewick
