/*
 * Drives whole matches frame by frame and checks how rounds fill and empty, how spawn points and
 * doors feed them, and how a tank enters and leaves. open_round stops one round short, so that the
 * frames a test then runs begin the round it asked for. kill_some thins out the living and
 * expect_counts compares the objects in the game with the match's own tallies. Many expectations
 * are exact frame counts, so one more run() in a helper would shift them.
 */
#include <set>

#include "baked/hud.h"
#include "baked/rooms.h"
#include "baked/zombies.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/flame.h"
#include "play/projectiles/thrown_object.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/gore/headshotdead_zombie.h"
#include "world/objects/spaceshot.h"
#include "world/waves/boss_music.h"
#include "world/waves/door.h"
#include "world/waves/spawners.h"
#include "world/world_test.h"
#include "world/zombies/tank.h"

namespace gravewick {
namespace {

using testing::ElementsAre;

// The tests count on a round size of 6 + 2 * (round - 1), plus two for each companion: round 10
// holds 24, and round 1 with three companions holds 12. Round 15 breaks the rule with a single
// zombie, companions or not.
class waves : public world_test {
protected:
    /// The next frame starts that round, and the one after it brings the first zombie.
    void open_round(int round, int limit = 15) {
        // One below the round asked for, because the game itself counts the level up when the
        // round begins.
        begin_round(round - 1);
        hero().immortal = true;
        match().active_zombielimit = limit;
        place("zombie_spawn", on_floor(1500));
    }
    // Takes them in the game's own order, wherever they stand. Asking for more than are alive, as
    // the boss test may with 15, kills them all.
    void kill_some(int number) {
        for (zombie& each : game().all<zombie>()) {
            if (number-- > 0) each.hp = 0;
        }
        run();
    }
    // The match's live tally must equal the zombies that exist, and its total must be live plus
    // queued. A tank is not among them.
    void expect_counts(int alive, int queued) {
        EXPECT_EQ(count<zombie>(), alive);
        EXPECT_EQ(match().active_zombies, alive);
        EXPECT_EQ(match().unactive_zombies, queued);
        EXPECT_EQ(match().total_zombies, alive + queued);
    }
    int born_near(vec2 point) {
        return static_cast<int>(
            std::ranges::count_if(game().all<zombie>(), [&](const zombie& each) { return each.start == point; }));
    }
};

TEST_F(waves, every_map_opens_with_six_zombies_one_a_frame_from_its_second_frame) {
    boot();
    for (const room_id map : std::initializer_list<room_id>{map_test, map_city, map_factory, map_carneval}) {
        start_match(map, game_mode::survival, 0);
        // The 0 is the frame that begins the round, and the last two sixes show that the filling
        // has stopped.
        for (const int alive : {0, 1, 2, 3, 4, 5, 6, 6, 6}) {
            run();
            expect_counts(alive, 0);
            EXPECT_EQ(match().level, 1);
        }
    }
}

TEST_F(waves, a_round_holds_more_with_its_number_and_the_companions_and_queues_what_is_over_the_limit) {
    struct row {
        int round, bots, limit, alive, queued;
    };
    // Round 10 owes 24 in both its rows: a limit of 10 leaves 14 queued, one of 15 leaves 9.
    for (const row& each : {row{1, 3, 15, 12, 0}, {10, 0, 10, 10, 14}, {10, 0, 15, 15, 9}, {15, 3, 15, 1, 0}}) {
        open_round(each.round, each.limit);
        match().bots = each.bots;
        run(30);
        expect_counts(each.alive, each.queued);
    }
}

TEST_F(waves, the_queue_waits_until_fewer_than_ten_live_and_then_refills_to_the_limit) {
    open_round(10);
    run(30);
    // 15 - 5 is exactly ten, which is not yet fewer than ten, so the 9 in the queue stay there.
    kill_some(5);
    run(5);
    expect_counts(10, 9);
    // Nine are left, so 15 - 9 = 6 come in and 9 - 6 = 3 go on waiting.
    kill_some(1);
    run(10);
    expect_counts(15, 3);
}

TEST_F(waves, only_those_killed_while_the_round_fills_are_replaced_and_the_last_death_starts_the_next) {
    open_round(1);
    // One frame begins the round and three bring a zombie each, so it is still filling when two of
    // them die.
    run(4);
    kill_some(2);
    run(10);
    expect_counts(6, 0);
    kill_some(5);
    run(10);
    expect_counts(1, 0);
    kill_some(1);
    run(15);
    EXPECT_EQ(match().level, 2);
    expect_counts(8, 0);
}

TEST_F(waves, go_on_filling_during_a_pause_while_the_zombies_stand) {
    open_round(1);
    pause();
    run(10);
    expect_counts(6, 0);
    const vec2 stood = one<zombie>().position;
    run(10);
    EXPECT_EQ(one<zombie>().position, stood);
}

TEST_F(waves, a_spawn_point_helps_to_fill_only_if_opened_nearby_but_always_helps_with_the_queue) {
    for (const auto& [ahead, helps] : {std::pair(600.0, true), std::pair(800.0, false)}) {
        open_round(10, 10);
        place("spawn_here", on_floor(ahead));
        run(30);
        expect_counts(10, 14);
        EXPECT_EQ(born_near(on_floor(ahead)) > 0, helps);
        // With all ten dead the queue sends in ten more and keeps 14 - 10 = 4; now the point 800
        // ahead has births too.
        kill_some(10);
        run(10);
        expect_counts(10, 4);
        EXPECT_GT(born_near(on_floor(ahead)), 0);
    }
    // A second way in must not bring a second zombie into the round that has just one.
    open_round(15);
    place("spawn_here", on_floor(600));
    run(30);
    expect_counts(1, 0);
}

TEST_F(waves, a_spawn_point_snaps_to_its_place_has_no_twin_and_is_live_only_out_of_sight) {
    begin_round(1);
    place("spawn_place", on_floor(100));
    EXPECT_EQ(place("spawn_here", on_floor(120)).position, on_floor(100));
    EXPECT_EQ(count<spawn_place>(), 0);
    place("spawn_here", on_floor(130));
    EXPECT_EQ(count<spawn_here>(), 1);

    // In view, the point loses its spawn_spot after ten frames. It has one again once the player
    // is 500 pixels away.
    EXPECT_EQ(frames_until([&] { return count<spawn_spot>() == 0; }), 10);
    go_to(on_floor(600));
    run(10);
    EXPECT_EQ(count<spawn_spot>(), 1);
}

TEST_F(waves, a_spawn_point_below_the_waiting_lift_is_cut_off_from_a_player_above_it) {
    begin_round(1);
    place("spaceshot", {1200, 800});
    place("spawn_here", {1500, 900});
    run(10);
    EXPECT_EQ(count<spawn_spot>(), 0);
    // y grows downwards, so the point at 900 lies below the lift at 800. It goes live after the
    // lift has risen 100 pixels.
    ASSERT_TRUE(run_until([&] { return one<spaceshot>().position.y <= 700; }));
    run(10);
    EXPECT_EQ(count<spawn_spot>(), 1);
}

class doors : public waves {
protected:
    door& add_door(double ahead) { return game().create<door>(on_floor(ahead)); }
};

TEST_F(doors, share_a_price_that_rises_with_each_and_stay_shut_for_a_dollar_less) {
    begin_round(1);
    // The price belongs to the match and not to the door, so it carries over: each opening adds 20
    // for the next one.
    for (const int price : {100, 120, 140}) {
        const handle<door> gate = add_door(17);
        // Blocked by hand, so that the check after the opening can tell that the door has freed
        // its cells.
        match().grid.block(gate->box());
        match().money = price - 1;
        use();
        EXPECT_TRUE(shows(std::to_string(price) + "$#E- to open"));
        EXPECT_EQ(match().money, price - 1);

        match().money = price;
        tap(key::e);
        EXPECT_EQ(match().money, 0);
        EXPECT_EQ(frames_until([&] { return !gate; }), 3) << "five frames in all";
        EXPECT_FALSE(match().grid.blocked_at(on_floor(17)));
        run(5);
    }
    EXPECT_EQ(times_heard(snd_door), 3);
}

TEST_F(doors, open_only_the_spawn_points_beyond_them_and_zombies_pour_out_at_once) {
    begin_round(1);
    // The player is on the near side of the door at 17, so the point at -200 lies behind him and
    // stays shut.
    add_door(17).spawns = {on_floor(-200), on_floor(200)};
    match().money = 100;
    use();
    ASSERT_EQ(count<spawn_here>(), 1);
    EXPECT_EQ(one<spawn_here>().position, on_floor(200));
    run(6);
    expect_counts(6, 0);
}

TEST_F(doors, without_a_list_take_the_nearest_spawn_place) {
    begin_round(1);
    add_door(17);
    // The farther place is put down first, so that taking the first one found would fail.
    place("spawn_place", on_floor(900));
    place("spawn_place", on_floor(400));
    match().money = 100;
    use();
    EXPECT_EQ(one<spawn_here>().position, on_floor(400));
    EXPECT_EQ(one<spawn_place>().position, on_floor(900));
}

TEST_F(doors, a_trap_blows_in_round_eight_less_the_standing_companions_and_takes_100_or_nothing) {
    struct row {
        int standing, round, cash, left;
    };
    // The trap is due in round 8 - standing, which is 6 with two companions. Of 150 it takes 100
    // and leaves 50; 60 cannot cover the 100, so it is left whole.
    for (const row& each : {row{0, 8, 150, 50}, {2, 6, 60, 60}}) {
        begin_round(each.round - 1);
        match().alive_bots = each.standing;
        match().money = each.cash;
        door& trap = add_door(150);
        trap.trap_door = true;
        trap.add_spawn(on_floor(800));
        // The trap must keep quiet in the round before: a blast here would end the wait below at 0
        // frames instead of 6.
        run(20);
        pause();
        match().level = each.round;
        EXPECT_EQ(frames_until([&] { return times_heard(snd_xplode) > 0; }), 6);
        ASSERT_TRUE(run_until([&] { return count<door>() == 0; }, 20));
        EXPECT_EQ(times_heard(snd_xplode), 1);
        EXPECT_EQ(match().money, each.left);
        EXPECT_EQ(match().door_cost, 120);
        EXPECT_EQ(count<spawn_here>(), 1);
    }
}

class boss : public waves {
protected:
    tank& add_tank(double ahead) { return game().create<tank>(on_floor(ahead)); }
};

TEST_F(boss, comes_a_second_into_its_round_with_its_music_and_the_rounds_go_on_around_it) {
    open_round(8);
    // begin_round sets next_boss to 0, so a test in which the boss comes by itself has to name the
    // round.
    match().next_boss = 8;
    game().audio().loop(snd_music_police);
    ASSERT_TRUE(run_until([&] { return count<boss_music>() == 1; }, 2));
    EXPECT_EQ(frames_until([&] { return count<tank>() == 1; }), 30);
    EXPECT_EQ(one<tank>().start, on_floor(1500));
    EXPECT_TRUE(game().audio().playing(snd_music_boss));
    EXPECT_FALSE(game().audio().playing(snd_music_police));
    // Round 8 holds 6 + 2 * 7 = 20. The tank has taken the place of one, so 14 live and 5 wait.
    expect_counts(14, 5);

    // The cap on volleys ends the loop if the level stops rising, and the check after it then
    // fails instead of hanging.
    for (int volley = 0; volley < 20 && match().level < 11; ++volley) {
        kill_some(15);
        run(30);
    }
    EXPECT_EQ(match().level, 11);
    EXPECT_EQ(count<tank>(), 1);
    kill(one<tank>());
    EXPECT_EQ(frames_until([&] { return count<boss_music>() == 0; }), 50);
    EXPECT_FALSE(game().audio().playing(snd_music_boss));
    EXPECT_TRUE(game().audio().playing(snd_music_police));
    run(30);
    EXPECT_EQ(mixer.volumes[snd_music_police.name], 1);
}

TEST_F(boss, is_first_due_in_rounds_8_to_12_and_then_6_to_10_after_its_death) {
    std::set<int> first, next;
    for (int trial = 0; trial < 60; ++trial) {
        // Not begin_round, which would overwrite the drawn round with 0.
        begin();
        first.insert(match().next_boss);
        match().level = 11;
        // Removal without a kill is enough to draw the next round: 11 + 6 = 17 up to 11 + 10 = 21.
        add_tank(150).remove();
        next.insert(match().next_boss);
    }
    EXPECT_THAT(first, ElementsAre(8, 9, 10, 11, 12));
    EXPECT_THAT(next, ElementsAre(17, 18, 19, 20, 21));
}

TEST_F(boss, enters_at_the_live_spawn_point_nearest_the_player) {
    open_round(8);
    match().next_boss = 8;
    place("spawn_here", on_floor(900));
    place("spawn_here", on_floor(500));
    ASSERT_TRUE(run_until([&] { return count<tank>() == 1; }));
    EXPECT_EQ(one<tank>().start, on_floor(500));
}

TEST_F(boss, grows_with_the_round_and_only_the_third_look_earns_the_trophy) {
    struct row {
        int round, bots, hp;
        sprite_id look, corpse;
        int trophy_points;
    };
    // A tank has 30 hit points a round and 3 more for each companion: 12 * 30 + 3 * 3 = 369.
    // Rounds 14 and 15, and 23 and 24, are the two sides of each change of look.
    for (const row& each : {row{12, 3, 369, spr_tank, spr_tank_die, 0},
                            {14, 0, 420, spr_tank, spr_tank_die, 0},
                            {15, 0, 450, spr_tank2, spr_tank2_dies, 0},
                            {23, 0, 690, spr_tank2, spr_tank2_dies, 0},
                            {24, 0, 720, spr_tank3, spr_tank3_dies, 14}}) {
        begin_round(each.round);
        own_all_but({trophy_id::tank_dispencer});
        match().bots = each.bots;
        tank& brute = add_tank(150);
        EXPECT_EQ(brute.hp, each.hp);
        EXPECT_EQ(brute.sprite, each.look);
        kill(brute);
        EXPECT_EQ(one<headshotdead_zombie>().sprite, each.corpse);
        EXPECT_EQ(paid(), each.trophy_points);
        EXPECT_FALSE(shows("+14"));
        // The match begins with 50, and the tank adds 10 less one for each companion: 57 with
        // three.
        EXPECT_EQ(match().money, 60 - each.bots);
        EXPECT_EQ(match().points, 10);
        EXPECT_EQ(count<money_drop>(), 0);
        EXPECT_THAT(one<pickup_powerup>().frame, testing::AnyOf(3, 6)) << "health or ammunition";
    }
    // The level is still 24, but the last row has already earned the trophy, so this kill pays 0.
    kill(add_tank(150));
    expect_trophy(15, 0, "TANK DISPENCER");
}

TEST_F(boss, takes_the_place_of_the_furthest_zombie_and_of_nobody_when_there_is_none) {
    begin_round(8);
    add_tank(150);
    run();
    EXPECT_EQ(count<tank>(), 1);
    EXPECT_EQ(match().points, 0);
    EXPECT_EQ(match().money, 50);

    begin_round(8);
    const handle<zombie> near = add_dummy(200);
    add_dummy(-200);
    // From the tank at 150, the zombie at 200 is 50 away and the one at -200 is 350 away, so the
    // latter goes. It does so at the tank's creation, before a frame has run.
    add_tank(150);
    expect_counts(1, 0);
    EXPECT_TRUE(near);
    EXPECT_EQ(count<money_drop>(), 2);
}

TEST_F(boss, is_brought_back_when_it_leaves_the_room) {
    begin_round(8);
    place("spawn_here", on_floor(500));
    tank& brute = add_tank(150);
    run(70);
    brute.place_at({1200, 900});
    run(3);
    EXPECT_LT(distance(brute.position, on_floor(500)), 30);
}

TEST_F(boss, screams_and_speeds_up_once_below_half_health) {
    begin_round(8);
    tank& brute = add_tank(200);
    // In round 8 the tank has 240, so 120 is exactly half and not yet below it. At 20 the pace is
    // still 1.4: the gain does not add up.
    for (const auto& [hp, pace] : {std::pair(120, 1.0), std::pair(119, 1.4), std::pair(20, 1.4)}) {
        brute.hp = hp;
        run(2);
        EXPECT_DOUBLE_EQ(brute.hspeed(), -pace);
    }
    EXPECT_EQ(times_heard(snd_tank_scream), 2);
}

TEST_F(boss, suffers_in_every_frame_of_a_blast) {
    const std::initializer_list<std::pair<std::string_view, int>> tolls{
        {"grenade", 3}, {"grenade2", 1}, {"meat_bait", 5}};
    for (const auto& [blast, toll] : tolls) {
        begin_round(8);
        tank& brute = add_tank(150);
        static_cast<thrown_object&>(place(blast, on_floor(150))).detonate_in(1);
        run(3);
        // The toll falls in all three frames that were run: a grenade takes 3 * 3 = 9 and leaves
        // 231.
        EXPECT_EQ(brute.hp, 240 - 3 * toll) << blast;
    }
}

TEST_F(boss, is_burnt_twice_by_every_flame_and_more_by_a_pyro_and_keeps_its_head) {
    store("rank", "skill8", 30);
    for (const auto& [mode, heat] : {std::pair(game_mode::survival, 0.05), std::pair(game_mode::wwz, 0.15)}) {
        begin_round(10, mode);
        tank& brute = add_tank(150);
        auto& fire = game().create<flame>(brute.position, flame_source::flamethrower);
        run();
        // One frame costs 2 * 0.05 = 0.1 in survival and 2 * 0.15 = 0.3 in wwz, with the same
        // skill stored for both.
        EXPECT_NEAR(300 - brute.hp, 2 * heat, 0.005) << "and a lick from each flame that it has caught";
        fire.remove();

        brute.hp = 300;
        bullet::fire(game(), brute.position - vec2{30, 20}, 0, shooter_kind::player);
        run();
        EXPECT_NEAR(brute.hp, 297, 0.01);
        EXPECT_EQ(hero().headshots, 0);
    }
}

TEST_F(boss, out_of_sight_is_pointed_at_and_leaves_no_corpse) {
    begin_round(8);
    tank& brute = add_tank(150);
    run();
    EXPECT_TRUE(drawn(spr_long_arrow).empty());
    brute.place_at(on_floor(600));
    run();
    ASSERT_EQ(drawn(spr_long_arrow).size(), 1U);
    EXPECT_NEAR(turn_between(0, drawn(spr_long_arrow)[0].style.angle), 0, 10);
    kill(brute);
    EXPECT_EQ(count<headshotdead_zombie>(), 0);
    // Being out of sight saves the corpse but not the reward.
    EXPECT_EQ(count<pickup_powerup>(), 1);
}

}  // namespace
}  // namespace gravewick
