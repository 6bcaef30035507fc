/*
 * Checks what a zombie is born with, how bullets, frost and blasts wear it down, and what its
 * death leaves and pays. Births and drops are partly random, so the tests either make many and
 * bound the tally, or draw again until an ordinary zombie comes up. add_plain and discard do the
 * latter, while shoot and blow place a hit at a measured spot and run the frames that it needs to
 * land. The gore tests at the end use the same fixture for blood, chunks and corpses.
 */
#include "baked/zombies.h"

#include <map>
#include <set>

#include "baked/rooms.h"
#include "play/effects/one_shots.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/gore/blood.h"
#include "world/gore/flying_parts.h"
#include "world/gore/gore_chunk.h"
#include "world/gore/headshotdead_zombie.h"
#include "world/world_test.h"
#include "world/zombies/spit.h"
#include "world/zombies/tank.h"

namespace gravewick {
namespace {

using enum zombie_type;
using testing::AllOf;
using testing::AnyOf;
using testing::DoubleNear;
using testing::Ge;
using testing::Le;

class zombies : public world_test {
protected:
    /// Not the rare one, nor the map's own civilian, and with the hit points that it was born with.
    zombie& add_plain(double ahead, zombie_type type) {
        // The caller fixes the type, but tint and uniikki are drawn at birth, so this draws again
        // until neither is special. Tests with exact health or pace depend on it: a green one
        // would have more of both.
        while (true) {
            auto& made = game().create<zombie>(on_floor(ahead), type);
            if (made.tint == colours::white && !made.uniikki) return made;
            discard(made);
        }
    }
    /// Without a trace.
    void discard(zombie& unwanted) {
        // Removal pays points and drops money, so the points are saved before it and put back
        // after it.
        const double points = match().points;
        // Far from the player it is out of sight, where a death leaves no corpse or blood behind.
        unwanted.place_at({0, start.y});
        unwanted.remove();
        game().remove_all<money_drop>();
        match().points = points;
    }
    /// One point of damage, `up` pixels above the chest.
    void shoot(const zombie& victim, double up, bool at_legs = false) {
        // The bullet flies level from 30 pixels behind the victim, near enough to hit in the one
        // frame run here. A negative `up` aims below the position, as the leg shots do with -10.
        // The leg flag is set before the bullet has had a frame to move in.
        bullet::fire(game(), victim.position - vec2{30, up}, 0, shooter_kind::player).legdamage = at_legs;
        run();
    }
    void blow(std::string_view blast, double ahead) {
        // The fuse is one frame and two are run, so the blast has struck when this returns.
        static_cast<thrown_object&>(place(blast, on_floor(ahead))).detonate_in(1);
        run(2);
    }
};

TEST_F(zombies, each_type_joins_in_its_round_and_a_round_sooner_for_each_companion) {
    struct row {
        int round, bots;
        std::set<zombie_type> types;
    };
    // What counts is round plus companions: round 7 with three reaches the 10 of the crazy one,
    // and 22 with three the 25 of the swat. The doctor goes by the round alone: 12 with three also
    // makes 15, yet it brings the usual mix.
    const std::initializer_list<row> rows{
        {9, 0, {civilian}},
        {10, 0, {civilian, crazy}},
        {12, 0, {civilian, crazy}},
        {13, 0, {civilian, crazy, spitter}},
        {14, 0, {civilian, crazy, spitter}},
        {15, 0, {doctor}},
        {19, 0, {civilian, crazy, spitter, fat}},
        {20, 0, {civilian, crazy, spitter, fat, mummy}},
        {24, 0, {civilian, crazy, spitter, fat, mummy}},
        {25, 0, {civilian, crazy, spitter, fat, mummy, swat}},
        {6, 3, {civilian}},
        {7, 3, {civilian, crazy}},
        {12, 3, {civilian, crazy, spitter, fat}},
        {15, 3, {doctor}},
        {22, 3, {civilian, crazy, spitter, fat, mummy, swat}},
    };
    for (const row& each : rows) {
        begin_round(each.round);
        match().bots = each.bots;
        std::set<zombie_type> seen;
        // No type is given, so the game draws one; a hundred draws let the less frequent types
        // turn up as well.
        for (int made = 0; made < 100; ++made) seen.insert(game().create<zombie>(start).type);
        EXPECT_EQ(seen, each.types) << "round " << each.round << " with " << each.bots;
    }
}

TEST_F(zombies, only_a_few_fat_ones_live_at_once) {
    // The rows fit 1 + round / 15 rounded to the nearest: 22 / 15 is 1.47 and gives 2, 23 / 15 is
    // 1.53 and gives 3.
    for (const auto& [round, most] : {std::pair(22, 2), std::pair(23, 3), std::pair(37, 3), std::pair(38, 4)}) {
        begin_round(round);
        int fatsos = 0;
        // None is removed in between, so the draws run into the cap and the tally is the cap
        // itself.
        for (int made = 0; made < 100; ++made) fatsos += game().create<zombie>(start).type == fat ? 1 : 0;
        EXPECT_EQ(fatsos, most) << round;
    }
}

TEST_F(zombies, have_the_health_and_pace_of_their_type_and_round) {
    struct row {
        zombie_type type;
        int round, bots;
        double hp, slow, fast;
    };
    // In round 10 the civilian's 13 is the measure: fat and swat have three times as much, the
    // crazy one two thirds, mummy and spitter half.
    const std::initializer_list<row> rows{
        {civilian, 1, 0, 1, 1, 1.5},        {civilian, 4, 3, 8, 1, 1.5},   {civilian, 5, 0, 7, 1.5, 2},
        {civilian, 10, 0, 13, 2.1, 2.6},    {fat, 10, 0, 39, 1.7, 1.7},    {swat, 10, 0, 39, 1.5, 1.5},
        {crazy, 10, 0, 26.0 / 3, 2.5, 2.5}, {mummy, 10, 0, 6.5, 2.1, 2.6}, {spitter, 10, 0, 6.5, 2.1, 2.6},
        {doctor, 15, 3, 200, 3.6, 3.6},
    };
    for (const row& each : rows) {
        begin_round(each.round);
        match().bots = each.bots;
        const zombie& made = add_plain(150, each.type);
        run(2);
        EXPECT_NEAR(made.hp, each.hp, 1e-9) << code_of(each.type);
        // They walk left towards the player, so hspeed is negative. Where slow and fast differ,
        // either of the two paces will do.
        EXPECT_THAT(-made.hspeed(), AnyOf(DoubleNear(each.slow, 1e-9), DoubleNear(each.fast, 1e-9)));
    }
}

TEST_F(zombies, one_in_150_is_green_tough_and_fast_and_stands_on_the_floor) {
    begin_round(15);
    int rare = 0;
    // 3000 / 150 = 20 are to be expected, and 8 to 35 leaves room for chance.
    for (int made = 0; made < 3000; ++made) {
        auto& each = game().create<zombie>(on_floor(150));
        // The order of the two conditions matters: an ordinary one is discarded without being
        // counted, and a green one is counted and stays only if it is the first. So the checks
        // below find a single zombie.
        if (each.tint != colours::lime || ++rare > 1) discard(each);
    }
    EXPECT_THAT(rare, AllOf(Ge(8), Le(35)));
    run(2);
    // Three times the 200 of an ordinary doctor; the pace below is 3.6 * 1.2 = 4.32.
    EXPECT_EQ(one<zombie>().hp, 600);
    EXPECT_NEAR(one<zombie>().hspeed(), -4.32, 1e-9);
    const sprite_command body = drawn(spr_zombie_doctor).back();
    EXPECT_EQ(body.style.scale, (vec2{-1, 1.1}));
    // Drawn a tenth taller, he reaches 35.2 pixels below his position instead of 32, so he has to
    // stand 3.2 higher or his feet would sink into the floor.
    EXPECT_NEAR(body.position.y + 32 * 1.1, floor_y, 1e-9);
}

TEST_F(zombies, one_civilian_in_25_wears_the_look_of_the_map) {
    const std::initializer_list<std::pair<room_id, sprite_id>> locals{
        {map_test, spr_cop_zombie}, {map_factory, spr_worker}, {map_carneval, spr_clown_zombie}, {map_city, {}}};
    boot();
    for (const auto& [map, look] : locals) {
        start_match(map, game_mode::survival, 0);
        int unique = 0;
        for (int made = 0; made < 1000; ++made) {
            const auto& each = game().create<zombie>(start, civilian);
            unique += each.uniikki ? 1 : 0;
            const bool ordinary = each.sprite == spr_civil_zombie1 || each.sprite == spr_civil_zombie4;
            // The city has no look of its own, so a zombie with uniikki set must still wear one of
            // the two ordinary sprites there.
            ASSERT_TRUE(each.uniikki && look ? each.sprite == look : ordinary);
        }
        // 1000 / 25 = 40 are to be expected, give or take 20.
        EXPECT_THAT(unique, AllOf(Ge(20), Le(60)));
    }
}

TEST_F(zombies, a_shot_aimed_at_the_head_takes_it_off_and_the_body_bleeds_to_death_unless_gore_is_off) {
    for (const bool gore : {true, false}) {
        store("settings", "gore", gore);
        begin_round(1);
        const handle<zombie> victim = add_dummy(50, mummy, 9);
        aim_at(victim->position - vec2{0, 22});
        fire();
        ASSERT_TRUE(run_until([&] { return victim->headless; }, 10));
        // 9 - 3 = 6 after the hit, and the margin takes in what he has bled since.
        EXPECT_NEAR(victim->hp, 6, 0.21);
        EXPECT_EQ(victim->sprite, spr_zombie_mummy_headles);
        EXPECT_EQ(count<bloodyhead>(), 1);
        EXPECT_EQ(hero().headshots, 1);
        // frames_until returns its limit if the condition never comes true, so 200 means that he
        // outlived the wait. It is spelled AllOf(Ge, Le) because both branches of ?: need the same
        // matcher type.
        EXPECT_THAT(frames_until([&] { return !victim; }, 200),
                    gore ? AllOf(Ge(60), Le(120)) : AllOf(Ge(200), Le(200)));
    }
}

TEST_F(zombies, only_some_have_a_weak_head_and_the_perk_hits_it_harder) {
    struct row {
        zombie_type type;
        double up;
        perk_id perk;
        double damage;
    };
    // A weak head takes 3, or 4 with the perk, where other hits take 1. The civilian's begins
    // between 7 and 9 up. The last four types take 1 at 16, the height at which the crazy one
    // loses his head.
    const std::initializer_list<row> rows{
        {civilian, 9, perk_id::none, 3}, {civilian, 7, perk_id::none, 1}, {civilian, 9, perk_id::headshot, 4},
        {crazy, 16, perk_id::none, 3},   {crazy, 24, perk_id::none, 1},   {fat, 16, perk_id::none, 1},
        {doctor, 16, perk_id::none, 1},  {swat, 16, perk_id::none, 1},    {spitter, 16, perk_id::none, 1},
    };
    for (const row& each : rows) {
        begin_round(1);
        profile().perk_selected = each.perk;
        const zombie& victim = add_dummy(150, each.type);
        shoot(victim, each.up);
        EXPECT_EQ(1000 - victim.hp, each.damage) << code_of(each.type) << " at " << each.up;
        EXPECT_EQ(victim.headless, each.damage > 1);
    }
}

TEST_F(zombies, a_crazy_one_loses_his_head_only_to_a_bullet_within_a_pixel_of_its_middle) {
    struct row {
        double behind, up;  ///< Where the shot starts, from his feet.
        bool head;
    };
    // A bullet is 13 long and 4 high, and meets him at the first of its two looks a frame that touches his body.
    const std::initializer_list<row> rows{
        {30, 16, true}, {30, 19, true}, {30, 13, true}, {30, 20, false}, {30, 12, false}, {38, 16, false},
    };
    // The middle is 16 up. Half the bullet's height and the one pixel make 2 + 1 = 3, so 13 and 19
    // still take the head while 12 and 20 do not. From 38 behind, the first look that touches him
    // finds the bullet at another point of its path, and even 16 fails.
    for (const row& each : rows) {
        begin_round(1);
        const zombie& victim = add_dummy(150, crazy);
        bullet::fire(game(), victim.position - vec2{each.behind, each.up}, 0, shooter_kind::player);
        run();
        EXPECT_EQ(victim.headless, each.head) << each.behind << " behind, " << each.up << " up";
        EXPECT_EQ(1000 - victim.hp, each.head ? 3 : 1);
    }
}

TEST_F(zombies, leg_shots_make_a_crawler_of_a_civilian_who_then_dies_as_one) {
    begin_round(10);
    zombie& victim = add_plain(200, civilian);
    // One point leaves 0.3 of the 1.3, so it takes the second shot to split him.
    shoot(victim, -10, true);
    EXPECT_NE(victim.sprite, spr_zombie_split) << "his legs take 1.3";
    shoot(victim, -10, true);
    EXPECT_EQ(victim.sprite, spr_zombie_split);
    ASSERT_TRUE(run_until([&] { return victim.legless; }, 30));
    // A further hit once the legs are off must not split him again: he ends as a crawler and is
    // counted once.
    shoot(victim, -10, true);
    run(20);
    EXPECT_EQ(victim.sprite, spr_zombie_crawler);
    EXPECT_EQ(match().crawlers, 1);
    kill(victim);
    EXPECT_EQ(one<headshotdead_zombie>().sprite, spr_crawler_die);
}

TEST_F(zombies, a_swat_drops_his_shield_and_runs_when_his_health_is_down_to_the_round) {
    begin_round(25);
    zombie& officer = add_plain(200, swat);
    // In round 25 a health of 26 is still one too many. The row with 5 shows that the shield is
    // dropped once and not at each check.
    for (const auto& [hp, pace] : {std::pair(26, 1.5), std::pair(25, 3.0), std::pair(5, 3.0)}) {
        officer.hp = hp;
        run(2);
        EXPECT_EQ(officer.hspeed(), -pace);
        EXPECT_EQ(count<swat_shield>(), hp > 25 ? 0 : 1);
    }
}

TEST_F(zombies, frost_slows_once_and_for_good) {
    begin_round(10);
    zombie& victim = add_plain(200, crazy);
    victim.freeze();
    // The second call must not divide again: 2.5 / 1.5 is 1.67, and a second division would give
    // 1.11.
    victim.freeze();
    run(20);
    EXPECT_NEAR(victim.hspeed(), -2.5 / 1.5, 1e-9);
}

TEST_F(zombies, a_spitter_hurts_from_afar_but_not_through_a_wall) {
    for (const bool wall : {false, true}) {
        begin_round(13);
        // The wall stands between the two and saves the player the one point out of 10 that he
        // loses without it.
        if (wall) place("solid", {660, 64}, {32, 384});
        add_dummy(150, spitter);
        run(110);
        EXPECT_EQ(hero().hp, wall ? 10 : 9);
    }
}

TEST_F(zombies, blasts_count_their_kills_each_in_its_own_way_and_store_the_experience_at_once) {
    struct row {
        std::string_view blast;
        game_mode mode;
        double hp;
        int kills, xp, corpses;
    };
    // The zombie dies in all the rows, and what differs is the credit. A counted kill is worth 2
    // experience in wwz and none in survival. Meat kills at 5 without counting it, counts it at 1,
    // and is the one blast here that leaves a corpse.
    const std::initializer_list<row> rows{
        {"grenade", game_mode::survival, 5, 1, 0, 0},   {"grenade", game_mode::wwz, 5, 1, 2, 0},
        {"grenade2", game_mode::survival, 5, 0, 0, 0},  {"grenade2", game_mode::wwz, 5, 1, 2, 0},
        {"meat_bait", game_mode::wwz, 5, 0, 0, 1},      {"meat_bait", game_mode::wwz, 1, 1, 2, 1},
        {"meat_bait", game_mode::survival, 1, 0, 0, 1},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.blast);
        begin_round(1, each.mode);
        profile().rank_level = 20;
        const int kills = profile().kills;
        const int xp = profile().rank_xp;
        add_dummy(150, mummy, each.hp);
        blow(each.blast, 150);
        EXPECT_EQ(count<zombie>(), 0);
        EXPECT_EQ(count<headshotdead_zombie>(), each.corpses);
        EXPECT_EQ(profile().kills - kills, each.kills);
        EXPECT_EQ(profile().rank_xp - xp, each.xp);
        if (each.xp == 0) continue;
        // Read from the file while the match is still running, so experience that was written only
        // at its end would fail here.
        EXPECT_EQ(stored("rank", "XP"), std::to_string(xp + each.xp));
    }
}

TEST_F(zombies, a_wall_shelters_from_a_grenade_but_not_from_rotten_meat) {
    for (const auto& [blast, damage] : {std::pair("grenade", 0), std::pair("meat_bait", 5)}) {
        begin_round(1);
        // A strip four pixels wide between the blast at 150 and the zombie at 180; the one at 130
        // stands on the open side for comparison.
        place("climb_solid", {762, 64}, {4, 384});
        const zombie& sheltered = add_dummy(180);
        const zombie& exposed = add_dummy(130);
        blow(blast, 150);
        // After twenty more frames the damage is still 5: a zombie suffers a blast once, where a
        // tank suffers in every frame.
        run(20);
        EXPECT_EQ(1000 - sheltered.hp, damage);
        EXPECT_EQ(1000 - exposed.hp, 5);
    }
}

TEST_F(zombies, each_leaves_its_own_remains_and_none_out_of_sight) {
    struct row {
        zombie_type type;
        double ahead, hp;
        sprite_id corpse;
        int least_chunks, most_chunks;
    };
    // -9 and -10 are the two sides of the line at which a civilian bursts instead of leaving a
    // corpse. The fat one bursts even at 0, but 600 ahead nothing is left of him.
    const std::initializer_list<row> rows{
        {civilian, 150, -9, spr_civil_zombie1_die, 0, 0},
        {crazy, 150, 0, spr_crazy_zombie_die, 0, 0},
        {mummy, 150, 0, spr_mummy_die, 0, 0},
        {swat, 150, 0, spr_swat_zombie_die, 0, 0},
        {spitter, 150, 0, spr_spitter_die, 0, 0},
        {doctor, 150, 0, {}, 0, 0},
        {fat, 150, 0, {}, 5, 5},
        {civilian, 150, -10, {}, 3, 5},
        {fat, 600, 0, {}, 0, 0},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(code_of(each.type));
        begin_round(1);
        add_plain(each.ahead, each.type).hp = each.hp;
        run();
        const auto* corpse = game().first<headshotdead_zombie>();
        EXPECT_EQ(corpse ? corpse->sprite : sprite_id{}, each.corpse);
        EXPECT_THAT(count<gore_chunk>(), AllOf(Ge(each.least_chunks), Le(each.most_chunks)));
        EXPECT_EQ(count<poof>(), each.type == doctor ? 1 : 0);
        EXPECT_EQ(count<blood_on_wall>(), each.ahead < 240 ? 1 : 0);
        // Money and points are the same for all the rows, seen or unseen, whole or burst.
        EXPECT_EQ(count<money_drop>(), 2);
        EXPECT_EQ(match().points, 10);
    }
}

TEST_F(zombies, the_doctor_earns_his_trophy_only_when_he_is_killed) {
    begin_round(15);
    own_all_but({trophy_id::my_money});
    // From 30 ahead he soon reaches the player, takes his money and is gone. That is no kill, so
    // the trophy stays open.
    add_zombie(30, doctor);
    ASSERT_TRUE(run_until([&] { return count<zombie>() == 0; }));
    EXPECT_EQ(match().money, 0);
    EXPECT_EQ(paid(), 0);
    // The first kill pays 16; the second finds the trophy owned and pays nothing.
    for (const int points : {16, 0}) {
        kill(add_zombie(150, doctor));
        expect_trophy(24, points, "MY MONEY");
    }
}

TEST_F(zombies, an_air_kill_needs_sixteen_pixels_of_air) {
    begin_round(1);
    own_all_but({trophy_id::air_kill});
    // The order matters: 17 earns the trophy, so the 0 at 60 comes from owning it already and not
    // from the height.
    for (const auto& [height, points] : {std::pair(15.0, 0), std::pair(17.0, 4), std::pair(60.0, 0)}) {
        zombie& victim = add_zombie(150);
        victim.place_at(on_floor(150) - vec2{0, height});
        kill(victim);
        EXPECT_EQ(paid(), points) << height;
    }
    expect_trophy(23, 0, "AIR KILL");
}

TEST_F(zombies, one_held_out_of_sight_is_moved_to_the_spot_nearest_the_player_or_else_to_the_spawner_and_let_walk) {
    constexpr int first_check = 800;
    struct row {
        bool spot_open;
        bool moves;
    };
    // The one spot is also the nearest to him, so he stays; the spawner that stands in for it does not count as his.
    for (const row& each : {row{false, true}, row{true, false}}) {
        begin_round(1);
        const vec2 entrance = on_floor(-400);
        // A kerb too high to step onto holds him just out of sight, with the player in plain view.
        place("solid", {880, floor_y - 16}, {32, 16});
        const zombie& held = add_plain(400, civilian);
        place("zombie_spawn", entrance);
        if (each.spot_open) place("spawn_spot", entrance);
        run(first_check - 10);
        ASSERT_GT(held.position.x, 880) << "he is still at the kerb";
        // A wait shorter than its limit of 20 means that he was moved. He stands right of the kerb
        // and the entrance is left of the start, too far to walk in that time.
        EXPECT_EQ(frames_until([&] { return held.position.x < start.x; }, 20) < 20, each.moves);
        if (each.moves) {
            EXPECT_NEAR(held.position.x, entrance.x, 10);
            EXPECT_LT(frames_until([&] { return held.visible; }, 300), 300) << "and is not put back on the way";
        }
    }
}

TEST_F(zombies, one_death_in_eight_leaves_a_power_up_and_more_with_luck) {
    store("rank", "skill5", 30);
    for (const auto& [mode, lots] : {std::pair(game_mode::survival, 40), std::pair(game_mode::wwz, 30)}) {
        begin_round(1, mode);
        std::map<double, int> by_icon;
        for (int death = 0; death < 6000; ++death) {
            // Removal alone draws the power-up, without a hit or a frame.
            add_zombie(900).remove();
            if (const auto* gift = game().first<pickup_powerup>()) ++by_icon[gift->frame];
            // Cleared after each death, so that no gift is counted twice.
            game().remove_all<pickup_powerup>();
            game().remove_all<money_drop>();
            if (death % 50 == 0) run();
        }
        int total = 0;
        for (const auto& [icon, times] : by_icon) total += times;
        EXPECT_EQ(by_icon.size(), 5U);
        // Five icons with one lot in 40 each make 5 * 6000 / 40 = 750, one death in eight. In wwz
        // one lot in 30 makes it 1000, one in six.
        EXPECT_NEAR(total, 5 * 6000 / lots, 90);
    }
}

using gore = zombies;

// The alias gives these tests a suite name of their own with the same fixture and helpers.
TEST_F(gore, keeps_within_its_budget_and_gives_all_of_it_back) {
    for (const auto& [performance, stains] : {std::pair(true, 30), std::pair(false, 5)}) {
        store("settings", "performance", performance);
        begin_round(1);
        // The type cannot be deduced from the argument, hence the .operator() calls below.
        // ASSERT_TRUE returns from the lambda alone, so the next kind is still tried after a
        // failure.
        const auto flood = [&]<class Gore>(int most) {
            // 40 is above all the caps, so the number that remains is the cap.
            for (int made = 0; made < 40; ++made) game().create<Gore>(on_floor(150));
            EXPECT_EQ(count<Gore>(), most);
            ASSERT_TRUE(run_until([&] { return count<Gore>() == 0; }, 140));
            EXPECT_EQ(match().gore_count, 0);
        };
        flood.operator()<bloodyhead>(6);
        flood.operator()<gore_chunk>(15);
        flood.operator()<blood_on_wall>(stains);
    }
}

TEST_F(gore, switched_off_spares_all_but_the_fat_one) {
    store("settings", "gore", 0);
    begin_round(1);
    // -20 is past the -10 at which he would burst if gore were on.
    add_zombie(150, civilian, -20);
    run();
    EXPECT_EQ(count<gore_chunk>() + count<zombie_splatter>() + count<headshotdead_zombie>(), 0);
    kill(add_zombie(150, fat));
    EXPECT_EQ(count<gore_chunk>(), 5);
    EXPECT_EQ(count<blood_on_wall>(), 0);
}

TEST_F(gore, with_xpl_bullets_every_head_blows_up_even_one_that_is_never_seen) {
    begin_round(1);
    profile().perk_selected = perk_id::xpl_bullets;
    shoot(add_dummy(150, civilian), 20);
    EXPECT_NEAR(frames_until([&] { return count<grenade2>() == 1; }), 35, 1);
    // Lets the first blast pass, so that the one counted at the end belongs to the second shot.
    run(30);
    shoot(add_dummy(600, civilian), 20);
    // Out of sight no head flies off, and the blast is there within the one frame that shoot runs
    // instead of after some 35.
    EXPECT_EQ(count<bloodyhead>(), 0);
    EXPECT_EQ(count<grenade2>(), 1);
}

TEST_F(gore, a_corpse_fades_in_twenty_frames_but_the_first_tank_falls_with_a_thud) {
    begin_round(8);
    kill(add_zombie(150));
    EXPECT_NEAR(frames_until([&] { return count<headshotdead_zombie>() == 0; }), 20, 1);
    // Still 0 after an ordinary corpse, so the shake found at the end comes from the tank's fall.
    EXPECT_EQ(hero().camera.shake, 0);
    kill(game().create<tank>(on_floor(150)));
    run(20);
    EXPECT_EQ(one<headshotdead_zombie>().alpha, 1);
    ASSERT_TRUE(run_until([&] { return count<headshotdead_zombie>() == 0; }));
    EXPECT_NE(hero().camera.shake, 0);
}

TEST_F(gore, a_corpse_wears_the_colours_that_the_zombie_wore) {
    // Without a torso overlay the zombie shows its own tint, and that is then the colour its
    // corpse has to wear.
    const auto shirt = [&](sprite_id overlay, colour skin) {
        return drawn(overlay).empty() ? skin : drawn(overlay)[0].style.tint;
    };
    for (int trial = 0; trial < 30; ++trial) {
        begin_round(10);
        zombie& victim = add_zombie(150, crazy);
        if (trial % 2 == 0) victim.tint = colours::lime;
        run();
        // Taken while the zombie is alive, since after the kill it may no longer be read.
        const colour worn = shirt(spr_crazy_zombie_torso, victim.tint);
        kill(victim);
        EXPECT_EQ(drawn(spr_crazy_die_torso).at(0).style.tint, worn);
    }
}

TEST_F(gore, is_washed_away_by_water_and_gone_when_it_leaves_the_room) {
    begin_round(1);
    place("water_block", {700, 384}, {128, 64});
    // The water covers this spot on the floor; the three things below it are put at heights of 700
    // and 900, outside the room.
    game().create<blood_on_wall>(on_floor(150));
    game().create<blood_dripping>({600, 700});
    game().create<gore_chunk>({600, 900});
    game().create<spit>({600, 700});
    run(3);
    EXPECT_EQ(count<blood_on_wall>() + count<blood_dripping>() + count<gore_chunk>() + count<spit>(), 0);
}

}  // namespace
}  // namespace gravewick
