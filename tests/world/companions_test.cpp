/*
 * Checks the two kinds of companion: `bot`, which enters with the match in the number given to
 * `begin`, and the older `ori_bot`, which a test places by name. Companions act on their own, so
 * many tests pin one down by moving it back before each frame, and then read positions, match
 * counters, drawings or the save file. Many frame counts are exact, and frames run inside helpers
 * such as `tap` and `bite_down` belong to the sum. Places are mostly given as pixels ahead of the
 * start, so 200 ahead is x 800.
 */
#include <algorithm>

#include "baked/fonts.h"
#include "baked/guns.h"
#include "baked/hud.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "frame/awards/awards.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/meat_bait.h"
#include "play/sources/fridge.h"
#include "support/match_test.h"
#include "world/companions/bot.h"
#include "world/companions/bot_creator.h"
#include "world/companions/ori_bot.h"
#include "world/companions/search_player.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

class companions : public match_test {
protected:
    // Each call starts another match, so a test that loops over cases must take the new reference
    // and drop the old one.
    bot& begin_with_companion(game_mode mode = game_mode::survival) {
        begin(mode, 1);
        return one<bot>();
    }
    /// Runs while keeping the companion on one spot.
    void hold_at(bot& companion, vec2 spot, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Placed before the frame and not after it, so the companion may be a step away from
            // the spot when this returns.
            companion.place_at(spot);
            run();
        }
    }
    /// Where it has come to a stop, on its feet.
    void stand_still_at(bot& companion, vec2 spot) {
        hold_at(companion, spot, 2);
        // It may have set off again in the last held frame, so it is put back and its direction
        // reset, with no frame run afterwards.
        companion.place_at(spot);
        companion.steering.dir = bot_dir::standing;
    }
    /// By a real bite, so that the books are kept.
    void bite_down(bot& companion, double ahead) {
        // With one point left, a single bite is enough.
        companion.hp = 1;
        zombie& biter = add_zombie(ahead);
        hold_at(companion, on_floor(ahead), 1);
        // Taken away at once, or it would go on to bite others and draw the companions' fire.
        biter.remove();
        ASSERT_FALSE(companion.is_up());
    }
};

TEST_F(companions, enter_dressed_and_named_except_in_a_challenge) {
    store("clothing", "b2_name", "Edna");
    store("clothing", "b2_hair", 7);
    begin(game_mode::survival, 3);
    EXPECT_EQ(match().bots, 3);
    EXPECT_EQ(match().alive_bots, 3);
    // The creator is gone once it has made its companions.
    EXPECT_EQ(count<bot_creator>(), 0);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"bot1", "Edna", "bot3"}));
    ASSERT_EQ(drawn(spr_hair).size(), 1U);
    EXPECT_EQ(drawn(spr_hair).front().frame, 7);

    begin(game_mode::challenge, 3);
    place("ori_bot", on_floor(100));
    // This is the one placed by hand: the three asked for have not come, and even this one has no
    // gun and no place in the match's count.
    EXPECT_EQ(count<ally_parent>(), 1);
    EXPECT_EQ(count<ally_gun>(), 0);
    EXPECT_EQ(match().bots, 0);
}

TEST_F(companions, stack_the_names_of_those_who_stand_together) {
    begin(game_mode::survival, 3);
    const auto name_heights = [&](std::initializer_list<double> aheads) {
        // Walks through the list in step with the companions, so it needs at least as many entries
        // as there are companions; a shorter list would be read past its end.
        for (const double* ahead = aheads.begin(); bot & each : game().all<bot>()) each.place_at(on_floor(*ahead++));
        run();
        std::vector<double> heights;
        for (const draw_command& command : application().picture().commands()) {
            const auto* text = std::get_if<text_command>(&command);
            // Heights are measured upwards from the standing position, in the order of drawing,
            // which is why stacked names are compared in any order.
            if (text && text->text.starts_with("bot")) heights.push_back(start.y - text->position.y);
        }
        return heights;
    };
    const double line = mainosfont.line_height;
    EXPECT_THAT(name_heights({300, 600, 900}), testing::ElementsAre(44, 44, 44));
    EXPECT_THAT(name_heights({300, 306, 312}), testing::UnorderedElementsAre(44, 44 + line, 44 + 2 * line));
    // At 300 and 303 two names collide and one moves up a line; the one at 340 has room and stays
    // at 44.
    EXPECT_THAT(name_heights({300, 303, 340}), testing::UnorderedElementsAre(44, 44 + line, 44));
}

TEST_F(companions, close_in_on_a_far_zombie_and_back_off_from_a_near_one) {
    // One case starts beyond the range of 85 to 225 and the other inside its near edge. Both get
    // 60 frames to reach it and must then keep to it for 150.
    for (const double gap : {280, 50}) {
        bot& companion = begin_with_companion();
        companion.place_at(on_floor(300));
        const zombie& enemy = add_dummy(300 + gap);
        run(60);
        for (int frame = 0; frame < 150; ++frame) {
            run();
            ASSERT_THAT(companion.distance_to(enemy), testing::AllOf(testing::Gt(85), testing::Lt(225))) << gap;
        }
        EXPECT_LT(enemy.hp, 1000);
    }
}

TEST_F(companions, see_through_a_barrier_but_not_through_walls_steps_or_doors) {
    for (const auto& [kind, seen] : {std::pair{"player_solid", true}, {"solid", false}, {"climb_solid", false}}) {
        bot& companion = begin_with_companion();
        // Fills x 700 to 732 from ceiling to floor, between the companion at 600 and the enemy at
        // 800.
        place(kind, {700, 64}, {32, 384});
        add_dummy(200);
        hold_at(companion, on_floor(0), 10);
        EXPECT_EQ(companion.sight.see_enemy, seen) << kind;
    }
    bot& companion = begin_with_companion();
    place("door", on_floor(100));
    add_dummy(200);
    hold_at(companion, on_floor(0), 10);
    EXPECT_FALSE(companion.sight.see_enemy);
}

TEST_F(companions, empty_each_magazine_into_the_enemy_and_reload_it_whole) {
    struct gun_case {
        weapon_id weapon;
        int magazine;
        // Projectiles in one shot, not rounds: a shotgun shell takes 1 from the magazine and puts
        // 3 bullets in the air.
        int bullets;
        double damage;
    };
    for (const gun_case each : {gun_case{weapon_id::pistol, 7, 1, 1},
                                {weapon_id::uzi, 30, 1, 0.5},
                                {weapon_id::shotgun, 6, 3, 2},
                                {weapon_id::rifle, 7, 1, 7},
                                {weapon_id::auto_shotgun, 10, 3, 2},
                                {weapon_id::rpk, 150, 1, 1}}) {
        SCOPED_TRACE(code_of(each.weapon));
        bot_weapon& gun = *begin_with_companion().mygun;
        gun.take(each.weapon);
        zombie& enemy = add_dummy(200);
        ASSERT_TRUE(run_until([&] { return count<bullet>() > 0; }));
        // The wait ends in the frame of the first shot, so exactly one round is missing.
        EXPECT_EQ(gun.cur_w_bul(), each.magazine - 1);
        EXPECT_EQ(count<bullet>(), each.bullets);
        EXPECT_EQ(one<bullet>().damage, each.damage);

        // The longer limit leaves time for the rpk's 150 rounds.
        ASSERT_TRUE(run_until([&] { return gun.cur_w_bul() == 0; }, 2000));
        EXPECT_LT(enemy.hp, 1000);
        // Without a target the gun reloads but does not fire, so the magazine is still whole when
        // it is counted 400 frames later.
        enemy.remove();
        run(400);
        EXPECT_EQ(gun.cur_w_bul(), each.magazine);
        EXPECT_EQ(gun.sprite, row_of(each.weapon).weapon_sprite);
    }
}

TEST_F(companions, a_shotgun_plays_its_reload_once_more_after_the_last_shell) {
    bot_weapon& gun = *begin_with_companion().mygun;
    gun.take(weapon_id::shotgun);
    add_dummy(200);
    ASSERT_TRUE(run_until([&] { return gun.cur_w_bul() == 0; }));
    ASSERT_TRUE(run_until([&] { return gun.cur_w_bul() == 6; }));
    // The wait above ends in the frame that loads the sixth shell. Each image of the reload lasts
    // two frames, so one more showing of, say, 10 images is still on after 19 frames and over
    // after 20.
    run(2 * spr_shotgun_reload.frames - 1);
    EXPECT_EQ(gun.sprite, spr_shotgun_reload);
    run();
    EXPECT_EQ(gun.sprite, spr_shotgun);
}

TEST_F(companions, a_gun_changed_in_the_middle_of_a_reload_still_fires) {
    bot_weapon& gun = *begin_with_companion().mygun;
    gun.take(weapon_id::shotgun);
    add_dummy(200);
    ASSERT_TRUE(run_until([&] { return gun.sprite == spr_shotgun_reload; }));
    gun.arm_with(weapon_id::rpk);
    run(60);
    // The rpk holds 150 rounds, so fewer than 145 means that it has fired more than five since the
    // change.
    EXPECT_LT(gun.cur_w_bul(), 145);
}

TEST_F(companions, take_a_better_wall_weapon_for_free_once_they_have_outgrown_their_own) {
    bot& companion = begin_with_companion();
    place("pickup_uzi", on_floor(100));
    place("pickup_mp5", on_floor(300));
    const auto visit_stand = [&](double ahead, int round) {
        // The visits lie on either side of each threshold: the uzi is refused in round 2 and taken
        // in round 3, the mp5 refused in 6 and taken in 7. In round 20 the uzi no longer tempts a
        // companion that has the mp5.
        match().level = round;
        hold_at(companion, on_floor(ahead), 65);
        return companion.mygun->weapon;
    };
    EXPECT_EQ(visit_stand(100, 2), weapon_id::pistol);
    EXPECT_EQ(visit_stand(100, 3), weapon_id::uzi);
    EXPECT_EQ(visit_stand(300, 6), weapon_id::uzi);
    EXPECT_EQ(visit_stand(300, 7), weapon_id::mp5);
    EXPECT_EQ(visit_stand(100, 20), weapon_id::mp5);
    EXPECT_EQ(match().money, 50);
}

TEST_F(companions, roll_the_fridge_for_free_and_then_leave_it_alone_for_a_while) {
    bot& companion = begin_with_companion();
    place("fridge_place", on_floor(200));
    place("fridge", on_floor(200));
    hold_at(companion, on_floor(200), 700);
    EXPECT_THAT(companion.mygun->weapon,
                testing::AnyOf(weapon_id::rpk, weapon_id::grenade_launcher, weapon_id::auto_shotgun));
    // One purchase in 700 frames beside the machine: it does not roll again straight away. The
    // untouched money shows that the roll cost nothing.
    EXPECT_EQ(times_heard(snd_buy), 1);
    EXPECT_EQ(match().money, 50);
}

TEST_F(companions, lose_their_try_at_a_busy_fridge_and_roll_again_after_the_rest) {
    bot& companion = begin_with_companion();
    place("fridge_place", on_floor(200));
    auto& machine = *place("fridge", on_floor(200)).as<fridge>();
    // Kept away from the machine until the player has used it, or the companion might roll first.
    hold_at(companion, on_floor(0), 5);
    hero().place_at(on_floor(200));
    match().money = 300;
    hold_at(companion, on_floor(0), 2);
    // Held by hand instead of with `tap`, whose frames would let the companion walk off.
    input.set_key(key::e, true);
    hold_at(companion, on_floor(0), 2);
    input.set_key(key::e, false);
    ASSERT_EQ(times_heard(snd_buy), 1);

    // Its try falls while the player's roll keeps the machine busy and is lost. After 799 frames
    // it still has the pistol; the next 40 bring the second roll, so the rest lasts about 800.
    hold_at(companion, machine.position, 799);
    EXPECT_EQ(companion.mygun->weapon, weapon_id::pistol);
    hold_at(companion, machine.position, 40);
    EXPECT_NE(companion.mygun->weapon, weapon_id::pistol);
    EXPECT_NE(machine.goodnes, 15) << "the fridge now ranks as its gift";
    EXPECT_EQ(companion.mygun->goodnes, 3);
}

TEST_F(companions, a_crowd_takes_one_point_in_two_frames_and_neither_doctor_nor_baited_zombie_bites) {
    bot& companion = begin_with_companion();
    add_dummy(60, zombie_type::doctor);
    hold_at(companion, on_floor(60), 4);
    game().remove_all<zombie>();
    for (int made = 0; made < 5; ++made) add_dummy(60);
    // The bait lies far off, yet the five zombies standing on the companion leave it alone. Full
    // health below thus covers both the doctor's four frames and theirs.
    auto& bait = game().create<meat_bait>(on_floor(1400));
    hold_at(companion, on_floor(60), 4);
    EXPECT_EQ(companion.hp, 10);

    bait.remove();
    hold_at(companion, on_floor(60), 6);
    // Six frames at one point in two frames cost 3 of 10. If each of the five bit for itself, far
    // more would be gone.
    EXPECT_EQ(companion.hp, 7);
    // The seven points left need about 14 frames; the rest of the 60 show that health stops at 0.
    hold_at(companion, on_floor(60), 60);
    EXPECT_EQ(companion.hp, 0);
    EXPECT_EQ(match().alive_bots, 0);
}

TEST_F(companions, the_player_revives_one_at_the_prompt_and_earns_the_trophy) {
    bot& companion = begin_with_companion();
    bite_down(companion, 200);
    hero().place_at(on_floor(200));
    run(2);
    EXPECT_TRUE(shows("to revive"));
    const int points = game().data().whole("rank", "points", 0);
    tap(key::e);
    // With the tap's two frames this makes 32, just short of the 34 that a revive takes in
    // survival. The four that follow go past it.
    run(30);
    EXPECT_TRUE(hero().reviving);
    EXPECT_EQ(match().alive_bots, 0);
    run(4);
    EXPECT_EQ(companion.hp, 10);
    EXPECT_EQ(match().alive_bots, 1);
    EXPECT_FALSE(hero().reviving);
    EXPECT_EQ(stored("trophys", "1"), "1");
    // Read from the file and not from the running game, so the reward must have been saved as
    // well.
    EXPECT_EQ(stored("rank", "points"), std::to_string(points + 8));
}

TEST_F(companions, the_medic_skill_hurries_the_players_revive_in_wwz_alone) {
    boot();
    store("rank", "skill3", 15);
    for (const auto& [mode, frames] : {std::pair(game_mode::survival, 34), std::pair(game_mode::wwz, 13)}) {
        SCOPED_TRACE(code_of(mode));
        bot& companion = begin_with_companion(mode);
        bite_down(companion, 200);
        hero().place_at(on_floor(200));
        run(2);
        tap(key::e);  // Two frames.
        // The tap's two frames and these add up to one less than the full time: 2 + 31 = 33 of 34
        // in survival, 2 + 10 = 12 of 13 in wwz. The single frame below must finish the revive.
        run(frames - 3);
        EXPECT_FALSE(companion.is_up());
        run();
        EXPECT_TRUE(companion.is_up()) << "in " << frames << " frames from the press";
    }
}

TEST_F(companions, one_revives_another_that_it_runs_into) {
    begin(game_mode::survival, 2);
    bot& casualty = one<bot>();
    // The argument also moves the casualty to that point. At distance 0 it cannot be the furthest
    // from it, so the search returns the other companion.
    bot& medic = *game().furthest<bot>(casualty.position = on_floor(1000));
    bite_down(casualty, 1000);
    EXPECT_EQ(match().alive_bots, 1);
    hold_at(medic, on_floor(1000), 1);
    // One frame of contact was enough to begin; the revive goes on to its end although the medic
    // is held 1000 pixels away.
    hold_at(medic, on_floor(0), 34);
    EXPECT_TRUE(casualty.is_up());
    EXPECT_EQ(match().alive_bots, 2);
}

TEST_F(companions, one_left_lying_fades_from_its_arrow_and_is_gone_with_its_gun) {
    bite_down(begin_with_companion(), 900);
    // Together with the frame of the bite this makes 500, half of the 1000 that it lies there,
    // hence the alpha of 0.5. After another 499 it is still there, and one more frame removes it.
    run(499);
    const std::vector<sprite_command> arrows = drawn(spr_arrow);
    ASSERT_EQ(arrows.size(), 1U);
    EXPECT_EQ(arrows.front().position, hero().position);
    EXPECT_NEAR(turn_between(arrows.front().style.angle, 0), 0, 2);
    EXPECT_NEAR(arrows.front().style.alpha, 0.5, 1e-6);
    run(499);
    EXPECT_EQ(count<bot>(), 1);
    run();
    EXPECT_EQ(count<bot>() + count<bot_weapon>(), 0);
    // Only the living are counted down; the number of companions in the match stays.
    EXPECT_EQ(match().bots, 1);
    EXPECT_EQ(match().alive_bots, 0);
}

TEST_F(companions, come_over_a_wall_to_the_downed_player_and_kneel_until_he_stands) {
    bot& companion = begin_with_companion();
    const instance& wall = place("solid", {704, floor_y - 64}, {32, 64});
    // The scout plans its route on this grid, so the wall has to be marked there too, or the route
    // would lead straight through it.
    match().grid.block(wall.box());
    hold_at(companion, on_floor(900), 10);
    hero().hp = 0;
    run(2);
    EXPECT_EQ(count<search_player>(), 1);
    ASSERT_EQ(drawn(spr_arrow).size(), 1U);
    EXPECT_EQ(drawn(spr_arrow).front().style.tint, colours::yellow);

    ASSERT_TRUE(run_until([&] { return companion.reviving; }));
    run();
    EXPECT_EQ(count<search_player>(), 0);
    EXPECT_FALSE(companion.mygun->visible);
    EXPECT_TRUE(companion.free_at());
    // With the frame above this makes 36, a little more than the 34 of a revive.
    run(35);
    EXPECT_EQ(hero().hp, 10);
    EXPECT_FALSE(companion.reviving);
}

TEST_F(companions, send_a_scout_each_and_call_them_all_back_once_one_kneels) {
    begin(game_mode::survival, 3);
    for (double ahead = 0; bot & each : game().all<bot>()) each.place_at(on_floor(ahead += 300));
    run(10);
    hero().hp = 0;
    run();
    EXPECT_EQ(count<search_player>(), 3);
    bot& first = one<bot>();
    const auto kneels_by_him = [&] {
        // Moves it within the condition because `run_until` checks that before each frame: the
        // companion is back beside him every time, whatever its last step was.
        first.place_at(start);
        return first.reviving;
    };
    ASSERT_TRUE(run_until(kneels_by_him, 9));
    // The scouts of the other two go as well, not just that of the one who kneels.
    EXPECT_EQ(count<search_player>(), 0);
}

TEST_F(companions, carry_on_when_their_enemy_or_scout_is_taken_away) {
    bot& companion = begin_with_companion();
    add_dummy(200);
    ASSERT_TRUE(run_until([&] { return count<bullet>() > 0; }));
    // Removed outright instead of shot, so the companion has to notice by itself that its target
    // no longer exists.
    game().remove_all<zombie>();
    const int rounds = companion.mygun->cur_w_bul();
    run(30);
    EXPECT_EQ(companion.mygun->cur_w_bul(), rounds);
    // With nothing to aim at the gun is level again, pointing right or left.
    EXPECT_THAT(companion.mygun->angle, testing::AnyOf(0, 180));

    hold_at(companion, on_floor(700), 10);
    hero().hp = 0;
    run(5);
    game().remove_all<search_player>();
    run(2);
    // A lost scout is replaced within two frames, as the player is still down. Once the companion
    // itself is gone, its scout goes too.
    EXPECT_EQ(count<search_player>(), 1);
    companion.remove();
    run();
    EXPECT_EQ(count<search_player>(), 0);
}

TEST_F(companions, one_bitten_down_on_its_way_stays_where_it_fell) {
    begin(game_mode::survival, 2);
    // The first step is added before use, so they stand 1300 and 1600 ahead; the first of them is
    // then held at 1000.
    for (double ahead = 1000; bot & each : game().all<bot>()) each.place_at(on_floor(ahead += 300));
    hold_at(one<bot>(), on_floor(1000), 10);
    hero().hp = 0;
    run(2);
    bite_down(one<bot>(), 1000);
    const double x = one<bot>().position.x;
    run(60);
    // Compared exactly: neither leftover speed nor a scout may shift it by a fraction of a pixel.
    EXPECT_EQ(one<bot>().position.x, x);
}

/// Stopped up to a stride short of a wall, with the player beyond it: a step it jumps onto, a door it stays at.
TEST_F(companions, jump_onto_a_step_that_they_stand_against_but_not_at_a_door) {
    constexpr double wall_left = 704;
    constexpr double door_height = 2 * terrain_cell;
    for (const double gap : {0, 1, 2, 3}) {
        SCOPED_TRACE(gap);
        bot& climber = begin_with_companion();
        place("solid", {wall_left, floor_y - terrain_cell}, {1200, terrain_cell});
        hero().place_at({1200, start.y - terrain_cell});
        // Takes off the reach of its body to the right, so that its edge, and not its middle, is
        // `gap` pixels from the wall.
        stand_still_at(climber, {wall_left - walker_body.right - gap, start.y});
        // The step is one cell high. Being more than half a cell up, within a second, tells a jump
        // from a stumble.
        EXPECT_TRUE(run_until([&] { return climber.position.y < start.y - terrain_cell / 2; }, frames_per_second));

        bot& blocked = begin_with_companion();
        // Hangs from the ceiling and ends two cells above the floor, which leaves an opening just
        // as high as the door.
        place("solid", {wall_left, 0}, {terrain_cell, floor_y - door_height});
        place("door", {wall_left, floor_y - door_height});
        // `on_floor` counts from the start, so the start's x is taken off again; the player stands
        // two cells beyond the wall's left edge.
        hero().place_at(on_floor(wall_left + 2 * terrain_cell - start.x));
        stand_still_at(blocked, {wall_left - walker_body.right - gap, start.y});
        int frames_aloft = 0;
        for (int frame = 0; frame < 3 * frames_per_second; ++frame) {
            run();
            // A smaller y is higher up, so this counts every frame off the floor. One hop in three
            // seconds is enough to fail.
            if (blocked.position.y < start.y) ++frames_aloft;
        }
        EXPECT_EQ(frames_aloft, 0);
    }
}

/// Too high to jump, with the player beyond: the wall turns it back every few frames, but it roams off all the same.
TEST_F(companions, roam_away_from_a_wall_that_keeps_them_from_the_player) {
    constexpr double wall_left = 704;
    bot& companion = begin_with_companion();
    place("solid", {wall_left, 0}, {64, floor_y});
    hero().place_at(on_floor(600));
    stand_still_at(companion, {wall_left - walker_body.right - 1, start.y});
    // A turn at the wall takes it only a little way back; two cells count as having left.
    EXPECT_TRUE(run_until([&] { return companion.position.x < wall_left - 2 * terrain_cell; }, 30 * frames_per_second));
}

/// Too high to jump, with the player beyond and out of sight of him: left to itself it would only roam.
class walled_off : public companions {
protected:
    static constexpr double wall_left = 704;
    static constexpr double wall_right = wall_left + 2 * terrain_cell;

    bot& wall_off(double wall_height) {
        bot& companion = begin_with_companion();
        const instance& wall =
            place("solid", {wall_left, floor_y - wall_height}, {wall_right - wall_left, wall_height});
        // Marked in the grid for the scout's sake: a wall of four cells leaves it a way over the
        // top, one of the full height leaves none.
        match().grid.block(wall.box());
        hero().place_at(on_floor(600));
        stand_still_at(companion, {wall_left - walker_body.right - 1, start.y});
        return companion;
    }
    // The count is checked first, so that `one` is not asked for a scout when there is none.
    bool scout_out_to(errand why) { return count<search_player>() == 1 && one<search_player>().why() == why; }
};

TEST_F(walled_off, one_sends_its_scout_which_takes_it_over_to_the_player_and_ends_there) {
    bot& companion = wall_off(4 * terrain_cell);
    ASSERT_TRUE(run_until([&] { return scout_out_to(errand::follow); }, 5 * frames_per_second));
    EXPECT_TRUE(run_until([&] { return companion.position.x > wall_right; }, 5 * frames_per_second));
    EXPECT_TRUE(run_until([&] { return count<search_player>() == 0; }, 10 * frames_per_second));
    EXPECT_LT(companion.sight.d_to_player, bot_homing::home_distance);
    // Near the player again, it must not send out another scout in the next five seconds.
    run(5 * frames_per_second);
    EXPECT_EQ(count<search_player>(), 0);
}

TEST_F(walled_off, the_scout_that_leads_one_back_gives_way_to_a_rescue_when_he_goes_down) {
    wall_off(4 * terrain_cell);
    ASSERT_TRUE(run_until([&] { return scout_out_to(errand::follow); }, 5 * frames_per_second));
    hero().hp = 0;
    // Still exactly one scout, so the rescue replaces the errand already under way and does not
    // run beside it.
    EXPECT_TRUE(run_until([&] { return scout_out_to(errand::rescue); }, 2));
}

/// As on a pad that throws it up and back again: it gets about, but no nearer to him along the way.
TEST_F(walled_off, one_that_only_bounces_under_its_scout_calls_it_back) {
    bot& companion = wall_off(4 * terrain_cell);
    ASSERT_TRUE(run_until([&] { return scout_out_to(errand::follow); }, 5 * frames_per_second));
    const vec2 floor_spot{wall_left - walker_body.right - 5 * terrain_cell, start.y};
    int frame = 0;
    const auto bounce = [&] {
        // Odd frames put it three cells up and even ones back on the floor: it moves all the time
        // without getting any further along the route.
        companion.place_at(floor_spot - vec2{0, ++frame % 2 * 3 * terrain_cell});
        return count<search_player>() == 0;
    };
    EXPECT_TRUE(run_until(bounce, 8 * frames_per_second));
}

/// Some ways the grid does not know; roaming may yet find them.
TEST_F(walled_off, one_calls_back_a_scout_that_finds_no_way_and_tries_again_later) {
    // This wall reaches from the floor up to y 0, so no route leads over it.
    bot& companion = wall_off(floor_y);
    ASSERT_TRUE(run_until([&] { return scout_out_to(errand::follow); }, 5 * frames_per_second));
    EXPECT_FALSE(one<search_player>().has_route());
    ASSERT_TRUE(run_until([&] { return count<search_player>() == 0; }, 5 * frames_per_second));
    // Being called back does not bar it from following, and so a second scout can go out soon
    // after.
    EXPECT_TRUE(companion.homing.free_to_follow());
    EXPECT_TRUE(run_until([&] { return scout_out_to(errand::follow); }, 5 * frames_per_second));
}

TEST_F(companions, ride_a_pad_that_is_on_and_the_lift) {
    bot& companion = begin_with_companion();
    place("jumper", {800, floor_y}).as<jumper>()->switch_on();
    hold_at(companion, on_floor(200), 2);
    // Upward speed is negative, so this is a throw of more than 12 pixels a frame.
    EXPECT_LT(companion.vspeed(), -12);

    const instance& lift = place("spaceshot", {1200, floor_y - 150});
    run();
    hold_at(companion, lift.position, 2);
    EXPECT_EQ(companion.position.y, lift.position.y + spaceshot::ally_seat);
}

TEST_F(companions, stand_still_and_hold_their_fire_during_a_pause) {
    bot& companion = begin_with_companion();
    const zombie& enemy = add_dummy(200);
    run(20);
    tap(key::escape);
    // The tuple holds copies, so `before` keeps the values of that moment while the references go
    // on following the game. It is taken after the tap, whose own frames may still change
    // something.
    const auto state = [&] { return std::tuple(companion.position, companion.mygun->cur_w_bul(), enemy.hp); };
    const auto before = state();
    run(60);
    EXPECT_EQ(state(), before);
}

class older_companion : public match_test {
protected:
    ori_bot& begin_with_it(double ahead) {
        begin();
        return *place("ori_bot", on_floor(ahead)).as<ori_bot>();
    }
    void right_click(const instance& victim) {
        input.move_pointer(0, victim.position - game().view_corner);
        input.set_right_button(true);
        run();
        // No frame runs here; the release counts from the caller's next one.
        input.set_right_button(false);
    }
    /// Leaves it lying, with no zombie about.
    void bring_down(ori_bot& companion) {
        // The right click is meant to bring the companion down, so there must be no grenade that
        // it could throw instead.
        hands().throws.grenades = 0;
        right_click(companion);
        run(20);
        ASSERT_FALSE(companion.dying) << "it waits for a zombie";
        // Without a zombie in the match it does not start dying. This one stands 1500 pixels
        // ahead, too far to interfere, and leaves once it has served.
        zombie& witness = add_dummy(1500);
        ASSERT_TRUE(run_until([&] { return companion.dying; }, 12));
        witness.remove();
    }
};

TEST_F(older_companion, counts_as_a_companion_and_fights_with_a_gun_that_it_carries) {
    ori_bot& companion = begin_with_it(100);
    EXPECT_EQ(match().bots, 1);
    EXPECT_EQ(match().alive_bots, 1);
    const zombie& enemy = add_dummy(290);
    run(400);
    EXPECT_LT(enemy.hp, 1000 - 7) << "more than one magazine";
    EXPECT_LT(distance(companion.myhand->position, companion.position), 3);

    game().remove_all<zombie>();
    run(30);
    // Cleared only after 30 frames, so that shots from the end of the fight are not counted.
    mixer.played.clear();
    run(60);
    EXPECT_EQ(times_heard(row_of(weapon_id::pistol).shot.sound), 0) << "its enemy is gone";
}

TEST_F(older_companion, leaves_after_thirty_seconds_on_the_ground_unless_the_player_holds_the_count) {
    ori_bot& companion = begin_with_it(100);
    bring_down(companion);
    EXPECT_EQ(match().alive_bots, 0);
    // At 33 pixels he is close enough to hold the count with the key, but does not revive it as he
    // would by standing on the same spot.
    hero().place_at(companion.position - vec2{33, 0});
    input.set_key(key::e, true);
    run(1000);
    input.set_key(key::e, false);
    // The 1000 frames with the key down do not count: after 28 more seconds it is still there, and
    // the next two complete the thirty.
    run(28 * frames_per_second);
    EXPECT_EQ(count<ori_bot>(), 1);
    run(2 * frames_per_second);
    EXPECT_EQ(count<ori_bot>() + count<ori_bot_weapon>(), 0);
    // Unlike a `bot` left lying, this kind is also taken off the number of companions.
    EXPECT_EQ(match().bots, 0);
    EXPECT_EQ(match().alive_bots, 0);
}

TEST_F(older_companion, is_revived_by_the_player_standing_there_for_a_trophy_without_points) {
    ori_bot& companion = begin_with_it(100);
    bring_down(companion);
    run(60);
    const std::string points = stored("rank", "points");
    hero().place_at(companion.position);
    // No key is pressed: standing there for these 34 frames is enough.
    run(34);
    EXPECT_EQ(companion.hp, 10);
    EXPECT_EQ(match().alive_bots, 1);
    EXPECT_TRUE(has_trophy(game(), trophy_id::medic));
    EXPECT_EQ(stored("rank", "points"), points);
}

TEST_F(older_companion, walks_to_the_downed_player_and_revives_him) {
    begin_with_it(200);
    hero().hp = 0;
    EXPECT_TRUE(run_until([&] { return hero().is_up(); }));
}

TEST_F(older_companion, rolls_the_fridge_only_in_a_map_that_has_wall_weapons) {
    for (const bool stand : {false, true}) {
        begin_with_it(200);
        if (stand) place("pickup_rifle", on_floor(1400));
        place("fridge_place", on_floor(200));
        place("fridge", on_floor(200));
        mixer.played.clear();
        run(60);
        // Both cases have the same fridge and the same 60 frames, so the wall weapon 1400 pixels
        // ahead makes the whole difference.
        EXPECT_EQ(times_heard(snd_buy), stand ? 1 : 0) << stand;
    }
}

TEST_F(older_companion, loads_a_minigun_that_it_is_given_with_a_belt_from_its_reserve_and_never_fires_it) {
    ori_bot& companion = begin_with_it(100);
    add_dummy(250);
    ori_bot_weapon& gun = *companion.myhand;
    gun.take(weapon_id::minigun);
    // The gun arrives empty, so the 300 rounds found later must come from the reload.
    EXPECT_EQ(gun.cur_w_bul(), 0);
    ASSERT_TRUE(run_until([&] { return gun.sprite == spr_heavygun_reload; }, 6));
    int frames = 0;
    for (; frames < 200 && gun.sprite != spr_heavygun; ++frames) run();
    // The reload advances 0.2 of an image per frame, so each image lasts five frames: 10 images
    // would take 50. The cap of 200 in the loop keeps a reload that never ends from hanging the
    // test.
    EXPECT_NEAR(frames, spr_heavygun_reload.frames / 0.2, 2);
    EXPECT_EQ(gun.cur_w_bul(), 300);
    mixer.played.clear();
    run(100);
    // The dummy is still within reach for these 100 frames, yet neither the count nor the sound
    // shows a shot.
    EXPECT_EQ(gun.cur_w_bul(), 300);
    EXPECT_EQ(times_heard(snd_minigun), 0);
}

TEST_F(older_companion, pays_once_for_a_wall_weapon) {
    ori_bot& companion = begin_with_it(100);
    place("pickup_rifle", on_floor(100));
    match().money = 500;
    // In round 1 it does not buy, although the money is there and it has 100 frames to do so.
    run(100);
    EXPECT_EQ(companion.myhand->weapon, weapon_id::pistol);
    match().level = 5;
    run(200);
    EXPECT_EQ(companion.myhand->weapon, weapon_id::rifle);
    // A single payment of 100 from the 500, even with 200 frames beside the weapon.
    EXPECT_EQ(match().money, 400);
}

}  // namespace
}  // namespace gravewick
