/*
 * Checks the guns against one table of magazines, reserves, damage and rates of fire, and then
 * tests what perks, skills, pauses and platforms change about them. A test that walks through the
 * table begins a new match for each row, gives the gun, pulls the trigger and reads magazine,
 * reserve and the health of a standing dummy. Times are counted in frames, 30 to the second.
 * `magazine()` and `reserve()` refer to the gun in hand, so they must be read again after a switch
 * of weapon.
 */
#include "baked/guns.h"

#include "baked/effects.h"
#include "baked/hud.h"
#include "baked/sounds.h"
#include "play/arsenal_test.h"
#include "play/effects/shell.h"
#include "play/effects/upgraded_shell.h"
#include "play/projectiles/bullet.h"
#include "play/weapons/favourite_weapon.h"

namespace gravewick {
namespace {

using enum weapon_id;
using guns = arsenal_test;

// An inclusive range of damage. The constructor from one number is implicit so that a row of the
// table can say 7 and mean exactly 7 to 7.
struct between {
    between(double exactly) : between(exactly, exactly) {}
    between(double least, double most) : low(least), high(most) {}
    double low;
    double high;
};

struct gun_case {
    weapon_id id;
    int magazine;
    int reserve;            ///< After max ammo.
    between damage;         ///< Of one pull.
    between upgraded = 0;   ///< 0 for a gun without an upgraded form.
    double per_second = 0;  ///< The rate that it is drawn for, if any.
};

// A launcher blast takes 5 in each frame of its play, and the upgraded launcher adds up to eight splinters of 3.
const gun_case every_gun[]{
    {pistol, 7, 70, 1, 8, 3},
    {uzi, 30, 300, 0.5, 1, 10},
    {minigun, 1000, 0, 3, 6, 15},
    {shotgun, 6, 60, {12, 15}, {24, 30}, 1.5},
    {rifle, 7, 105, 7, 14, 2},
    {grenade_launcher, 6, 12, {45, 50}, {48, 74}, 1.5},
    {flamethrower, 300, 900, {0.1, 1}, {0.3, 1.5}, 30},
    {ak47, 30, 300, 2, 4, 6},
    {rpg, 1, 14, 5, 5},
    {auto_shotgun, 10, 60, {12, 15}, {12, 15}, 3},
    {bgv33, 10, 15, 5, 0, 1.5},
    {rpk, 150, 300, 3, 6, 7},
    {mp5, 30, 300, 1, 1, 10},
    {raygun, 10, 0, 9, 18},
    {aug, 30, 300, 2, 4, 7},
    {bgv23, 20, 30, 17, 0, 1.5},
    {db_shotgun, 2, 50, 21, {54, 54.3}, 2},
    {desert_eagle, 7, 84, 3, 6, 2},
    {famas, 30, 300, 4, 2},
    {megu, 1, 0, 9999, 9999},
    {awp, 5, 50, 12, 24, 1},
    {crossbow, 1, 15, 15, {60, 65}},
    {p90, 30, 120, 1.5, 3, 15},
    {gigagirlgannon, 500, 0, 3, 6, 7},
    {dom, 1, 3, 100, 200},
};

// Walks through the table for tests that must hold for the upgraded guns as well.
class every_form : public arsenal_test {
protected:
    /// Runs `check` in a fresh match for each gun, plain and upgraded.
    template <class Check>
    void for_each_form(const Check& check) {
        for (const gun_case& row : every_gun) {
            for (const bool upgraded : {false, true}) {
                // Only the two bgv guns have 0 here and run once.
                if (upgraded && row.upgraded.high == 0) continue;
                const gun weapon{row.id, upgraded};
                SCOPED_TRACE(weapon.code());
                begin();
                // The reserves in the table are those after max ammo. A pistol, for one, starts a
                // match with 49 and has 70 here.
                hands().max_ammo();
                give(weapon);
                aim_at(on_floor(200));
                check(row, weapon);
            }
        }
    }
};

TEST_F(every_form, fires_spends_and_does_its_damage) {
    for_each_form([&](const gun_case& row, gun weapon) {
        // More than the 9999 of the megu, so that the dummy lives and the damage can be read from
        // its health.
        constexpr double full = 20000;
        const zombie& dummy = add_dummy(60, zombie_type::swat, full);
        ASSERT_EQ(magazine(), row.magazine);
        ASSERT_EQ(reserve(), row.reserve);
        fire();
        run(5);
        // One pull of the plain famas is a burst of three; upgraded, it spends a single round like
        // the rest.
        EXPECT_EQ(row.magazine - magazine(), weapon.is_plain(famas) ? 3 : 1);
        // Gives slow shots, blasts and flames time to finish before the damage is added up.
        run(30);
        const between expected = weapon.upgraded ? row.upgraded : row.damage;
        EXPECT_GE(full - dummy.hp, expected.low);
        EXPECT_LE(full - dummy.hp, expected.high);
    });
}

TEST_F(every_form, reloads_by_itself_and_fires_again) {
    for_each_form([&](const gun_case& row, gun) {
        // These two have no reserve to reload from. The return leaves this form only, and the walk
        // goes on.
        if (row.id == minigun || row.id == gigagirlgannon) return;
        // These fill the whole magazine for one unit of reserve: 2 become 1, whether 10 rounds go
        // in or a single one. A pistol pays by the round, 70 - 7 = 63.
        const bool by_charges = row.id == raygun || row.id == megu;
        if (by_charges) reserve() = 2;
        magazine() = 1;
        fire();
        // The plain famas has one round for its burst of three here and must stop at exactly 0.
        ASSERT_TRUE(run_until([&] { return magazine() == 0; }, 5));
        ASSERT_TRUE(run_until([&] { return magazine() == row.magazine; }, 120));
        EXPECT_EQ(reserve(), by_charges ? 1 : row.reserve - row.magazine);
        fire(3);
        EXPECT_LT(magazine(), row.magazine);
    });
}

TEST_F(guns, fire_at_the_rate_that_they_are_drawn_for) {
    for (const gun_case& row : every_gun) {
        // Also leaves out every gun with a magazine of one, which has no interval to measure.
        if (row.per_second == 0) continue;
        SCOPED_TRACE(code_of(row.id));
        begin();
        give({row.id});
        const int shots = std::min(row.magazine, 5);
        // The first shot falls before the count starts, so five shots span four intervals. The
        // pistol takes 40 frames for them: 30 * 4 / 40 = 3 a second.
        fire();
        hold_trigger(true);
        const int frames = frames_until([&] { return magazine() == row.magazine - shots; });
        hold_trigger(false);
        EXPECT_NEAR(30.0 * (shots - 1) / frames, row.per_second, row.per_second * 0.1);
    }
}

TEST_F(guns, reload_on_request_within_the_pistols_and_the_machine_guns_time) {
    for (const gun_case& row : every_gun) {
        // Without a reserve there is nothing to load, and a magazine of one would already count as
        // full below.
        if (row.reserve == 0 || row.magazine == 1) continue;
        SCOPED_TRACE(code_of(row.id));
        begin();
        give({row.id});
        magazine() = 1;
        // Exactly one more than is needed: the pistol takes 6 of its 7 and leaves 1.
        reserve() = row.magazine;
        tap(key::r);
        // The added frame is the one that the tap itself takes.
        const double seconds = (1 + frames_until([&] { return magazine() == row.magazine; })) / 30.0;
        EXPECT_EQ(reserve(), 1);
        EXPECT_GE(seconds, row.id == rpk ? 2.4 : 0.75);
        EXPECT_LE(seconds, row.id == pistol ? 0.85 : 2.55);
    }
}

TEST_F(guns, a_short_reserve_fills_the_magazine_partly_and_then_there_is_no_ammo) {
    for (const weapon_id id : {ak47, shotgun, db_shotgun}) {
        begin();
        give({id});
        magazine() = 0;
        reserve() = 1;
        run(70);
        // The only round has moved from the reserve into the magazine, so the gun is not out of
        // ammo until that round is fired.
        EXPECT_EQ(magazine(), 1);
        EXPECT_FALSE(shows("NO AMMO"));
        fire();
        run(40);
        EXPECT_TRUE(hands().noammo());
    }
}

TEST_F(guns, no_shot_skips_a_zombie_or_the_thinnest_wall) {
    begin(perk_id::xpl_bullets);
    // Every few pixels near him, and then across the hall.
    for (int range = 12; range < 1700; range += range < 250 ? 7 : 53) {
        for (const bool walled : {false, true}) {
            SCOPED_TRACE(range);
            begin();
            hero().immortal = true;
            // The wall is 32 thick and the dummy stands 16 behind its far side, so a bullet that
            // skipped the wall in one step would still hit.
            if (walled) place("solid", {start.x + range, 64}, {32, floor_y - 64});
            const zombie& dummy = add_dummy(walled ? range + 48 : range);
            // Never aims nearer than 200, even when the dummy stands almost upon him.
            aim_at(on_floor(std::max(range, 200)));
            fire();
            EXPECT_TRUE(run_until([&] { return count<bullet>() == 0; }, 80));
            EXPECT_EQ(dummy.hp, walled ? 1000 : 999);
        }
    }
}

TEST_F(guns, bullets_pierce_by_their_gun_or_else_by_the_perk) {
    const std::tuple<gun, perk_id, int> cases[]{
        {{pistol}, perk_id::none, 1},        {{pistol}, perk_id::golden_bullets, 2},
        {{awp}, perk_id::golden_bullets, 2}, {{awp, true}, perk_id::none, 4},
        {{bgv33}, perk_id::none, 5},
    };
    for (const auto& [weapon, perk, expected] : cases) {
        begin(perk);
        give(weapon);
        // Five in a row, from 40 to 120, as many as the largest number expected.
        for (int ahead = 40; ahead <= 120; ahead += 20) add_dummy(ahead);
        aim_at(on_floor(200));
        fire();
        run(10);
        int wounded = 0;
        // Counts zombies, not damage, as the guns differ in what a hit takes.
        for (const zombie& each : game().all<zombie>()) wounded += each.hp < 1000 ? 1 : 0;
        EXPECT_EQ(wounded, expected) << weapon.code();
    }
}

TEST_F(guns, the_upgraded_p90_ricochets_three_times) {
    begin(perk_id::xpl_bullets);
    // The faces of the walls are at 100 on both sides of him, with the bullet going to and fro
    // between them.
    for (const double x : {start.x - 132, start.x + 100}) place("solid", {x, 64}, {32, floor_y - 64});
    give({p90, true});
    aim_at(on_floor(90));
    fire();
    // A handle, because the bullet is removed during the loop; the handle then tests false where a
    // reference would dangle.
    const handle<bullet> shot = one<bullet>();
    int turns = 0;
    for (int frame = 0; frame < 100 && shot; ++frame) {
        const double way = shot->hspeed();
        run();
        // A turn is a change of sign: 20 before and -20 after give a negative product. `shot` is
        // tested first since `run` may have removed the bullet.
        turns += shot && way * shot->hspeed() < 0 ? 1 : 0;
    }
    EXPECT_FALSE(shot);
    EXPECT_EQ(turns, 3);
}

TEST_F(guns, upgrades_that_do_not_double_freeze_push_or_hop) {
    begin();
    const zombie& dummy = add_dummy(60);
    aim_at(on_floor(200));
    give({mp5, true});
    fire();
    run(10);
    // The upgraded mp5 pushes by 5, from 60 to 65, and must not freeze. This comes before the auto
    // shotgun, which does freeze the same dummy.
    EXPECT_NEAR(dummy.position.x, start.x + 65, 0.1);
    EXPECT_FALSE(dummy.frozen);

    give({auto_shotgun, true});
    fire();
    run(15);
    EXPECT_TRUE(dummy.frozen);

    give({shotgun, true});
    fire();
    run(15);
    // Read once the pellets are done, so that any further loss comes from the shell that hops
    // about.
    const double after_pellets = dummy.hp;
    ASSERT_EQ(count<upgraded_shell>(), 1);
    run(120);
    EXPECT_LT(dummy.hp, after_pellets);
    EXPECT_EQ(hero().hp, 10);
    // The count of casings in the match has to come back to zero along with the casings
    // themselves.
    EXPECT_EQ(match().ammo_stuff, 0);
}

TEST_F(guns, the_damage_bonus_spares_the_doctor_and_the_headshot_perk_adds_one) {
    // The expected sums are the pistol's 1, the bonus of 20, and for the mummy 2 for the head, or
    // 3 with the perk. The swat gets nothing for the head, and the doctor takes the bare 1.
    const std::tuple<zombie_type, perk_id, double> cases[]{
        {zombie_type::swat, perk_id::headshot, 1 + 20},
        {zombie_type::doctor, perk_id::none, 1},
        {zombie_type::mummy, perk_id::none, 1 + 20 + 2},
        {zombie_type::mummy, perk_id::headshot, 1 + 20 + 3},
    };
    for (const auto& [type, perk, expected] : cases) {
        begin(perk);
        match().add_grip(20);
        const zombie& dummy = add_dummy(40, type);
        // 22 above the point on the floor, to hit the head.
        aim_at(on_floor(40) - vec2{0, 22});
        fire();
        ASSERT_TRUE(run_until([&] { return dummy.hp < 1000; }, 5));
        EXPECT_EQ(1000 - dummy.hp, expected);
    }
}

TEST_F(guns, an_emptied_gun_fires_again_after_max_ammo) {
    for (const weapon_id id : {minigun, gigagirlgannon, rpg, pistol}) {
        SCOPED_TRACE(code_of(id));
        begin();
        give({id});
        magazine() = 1;
        reserve() = 0;
        // Held long after the last round, so that the gun has noticed that nothing is left.
        fire(60);
        ASSERT_TRUE(hands().noammo());
        hands().max_ammo();
        // Leaves time for the pistol's reload, about 25 frames, in case the rounds went to the
        // reserve.
        run(40);
        const int loaded = magazine();
        fire();
        EXPECT_EQ(magazine(), loaded - 1);
    }
}

TEST_F(every_form, works_again_after_the_katana_has_cut_its_reload_short) {
    for_each_form([&](const gun_case& row, gun) {
        // A reload begun one round short and one begun empty.
        for (const int left : {row.magazine - 1, 0}) {
            magazine() = left;
            reserve() = 2 * row.magazine;
            tap(key::r);
            run(5);
            tap(key::digit3);
            // More than twice the longest reload, which is about 77 frames. One that wrongly ran
            // on behind the katana would be over by now.
            run(200);
            const int swings = times_heard(snd_melee_swing);
            fire();
            // The trigger must belong to the blade now: one swing, no shot.
            EXPECT_EQ(times_heard(snd_melee_swing), swings + 1);
            run(15);
            tap(key::digit1);
            const int loaded = magazine();
            // An empty gannon stays empty, so there is nothing to fire. Any other gun must be
            // loaded by now, as the check below cannot pass from 0.
            if (row.id == gigagirlgannon && loaded == 0) continue;
            fire(3);
            EXPECT_LT(magazine(), loaded);
            // Lets a reload end before the next round of the loop sets the magazine.
            run(120);
        }
    });
}

TEST_F(guns, the_trigger_survives_any_mashing_of_keys) {
    constexpr std::array keys{key::r, key::digit1, key::digit2, key::digit3, key::i, key::q};
    // A fixed seed makes the same moves on every run, so a failure can be repeated.
    random_source dice(7);
    for (const gun_case& row : every_gun) {
        SCOPED_TRACE(code_of(row.id));
        begin();
        hero().immortal = true;
        give({row.id});
        hands().slot2 = {dice.one_of({chainsaw, shotgun, rpg, famas})};
        for (int move = 0; move < 150; ++move) {
            // Each move taps a key half of the time, fires for 1 to 6 frames half of the time, and
            // throws about once in twelve.
            if (dice.one_in(2)) tap(dice.pick(keys));
            if (dice.one_in(2)) fire(dice.whole(1, 6));
            if (dice.one_in(12)) throw_grenade();
        }
        run(3);
        if (game().paused()) tap(key::i);
        hands().max_ammo();
        // For whichever gun is in hand after the mashing; the first slot gets its own turn below.
        if (reserve() == 0) reserve() = 1;
        run(200);
        if (hands().usedslot != weapon_slot::first) tap(key::digit1);
        // A gun such as the raygun, which max ammo leaves without a reserve, needs one unit to
        // load from if it was emptied.
        if (row.reserve == 0 && magazine() == 0) reserve() = 1;
        run(120);
        const int loaded = magazine();
        fire(3);
        EXPECT_LT(magazine(), loaded);
    }
}

TEST_F(guns, a_pause_holds_a_reload_and_a_bullet_in_flight) {
    begin(perk_id::xpl_bullets);
    const zombie& dummy = add_dummy(230);
    aim_at(on_floor(200));
    fire();
    pause_for(60);
    // 60 frames would have been plenty to cover the distance, since 12 frames of play are enough.
    EXPECT_EQ(dummy.hp, 1000);
    run(12);
    EXPECT_EQ(dummy.hp, 999);

    tap(key::r);
    pause_for(60);
    EXPECT_EQ(magazine(), 6);
    // The pistol reloads in about 23 to 25 frames. A few pass around the pause, and about 20 must
    // be left after it.
    EXPECT_NEAR(frames_until([&] { return magazine() == 7; }), 20, 3);
}

TEST_F(guns, every_platform_fires_reloads_and_switches) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        begin(platform);
        const zombie& dummy = add_dummy(60);
        hold_trigger_for(3);
        run(12);
        EXPECT_EQ(dummy.hp, 999);
        // On a touch device the place of the first weapon also reloads it while it is in hand. One
        // round went out, so 49 in reserve become 48.
        act(key::r, pad_button::x, button(touch_button::wp1));
        run(30);
        EXPECT_TRUE(shows("7/48"));

        act(key::digit2, pad_button::y, button(touch_button::wp2));
        EXPECT_EQ(hands().weapon, gun{pistol}) << "the second slot is empty";
        hands().slot2 = {aug, true};
        act(key::digit2, pad_button::y, button(touch_button::wp2));
        EXPECT_EQ(hands().weapon, (gun{aug, true}));
        EXPECT_EQ(drawn(spr_aug_ico).size(), 1);
        draw_katana();
        act(key::digit2, pad_button::y, button(touch_button::wp2));
        // From the katana, the second slot must bring the aug back at the first press.
        EXPECT_EQ(hands().sprite, spr_AUG);
    }
}

TEST_F(guns, a_heavy_gun_is_seen_to_point_where_it_fires) {
    for (const bool upgraded : {false, true}) {
        begin(platform_kind::touch);
        give({rpg, upgraded});
        // Pulls the aim stick 45 from its base at an angle of 80. The plain launcher comes to only
        // 55, and the upgraded one follows all the way.
        press(vec2{420, 270} + heading(80, 45));
        run(3);
        EXPECT_NEAR(hands().angle, upgraded ? 80 : 55, 0.01);
    }
}

TEST_F(guns, speed_up_with_adrenaline_the_expert_skill_and_the_upgraded_rifle) {
    const auto frames_for_a_magazine = [&](gun weapon) {
        give(weapon);
        hold_trigger(true);
        const int frames = frames_until([&] { return magazine() == 0; });
        hold_trigger(false);
        return frames;
    };
    begin(skill_id::gun_expert, 3, game_mode::survival);
    const int usual = frames_for_a_magazine({rifle});
    // Seven rounds take one frame and then six intervals of 15, which makes 91. The skill is
    // stored but does not count in survival.
    EXPECT_EQ(usual, 1 + 6 * 15);
    // Six frames at 0.4, 0.55, 0.7, 0.85, 1 and 1.15.
    EXPECT_EQ(frames_for_a_magazine({rifle, true}), 1 + 15 + 11 + 9 + 8 + 6 + 6);
    begin(skill_id::gun_expert, 3);
    // In WWZ the 3 levels bought count as 1, which cuts the interval from 15 frames to 10.
    EXPECT_EQ(frames_for_a_magazine({rifle}), 1 + 6 * 10);
    begin();
    match().adrenaline = 0.2;
    EXPECT_EQ(frames_for_a_magazine({rifle}), 1 + 6 * 7);
}

TEST_F(guns, perks_and_accessories_change_what_a_match_starts_with) {
    begin(perk_id::desert_eagle);
    EXPECT_TRUE(shows("7/84"));
    EXPECT_EQ(hands().throws.grenades, 2);
    begin(perk_id::more_is_better);
    EXPECT_TRUE(shows("7/49"));
    EXPECT_EQ(hands().throws.grenades, 4);

    stock(accessory_id::dual_wield, 1);
    begin();
    const zombie& dummy = add_dummy(60);
    aim_at(on_floor(200));
    fire();
    // Both shots of the pair must arrive in spite of the pause: two damage for one round.
    pause_for(30);
    run(15);
    EXPECT_EQ(dummy.hp, 998);
    EXPECT_EQ(magazine(), 6);
}

TEST_F(guns, a_kill_is_stored_with_its_experience_and_makes_a_favourite) {
    begin(game_mode::wwz);
    EXPECT_EQ(find_fav_weapon(game()), spr_handgun);
    const int xp = profile().rank_xp;
    for (const weapon_id id : {rpk, rifle}) {
        give({id, true});
        // With 5 health, one shot of either upgraded gun kills, the rpk with 6 and the rifle with
        // 14.
        add_dummy(60, zombie_type::swat, 5);
        aim_at(on_floor(200));
        fire();
        run(20);
    }
    EXPECT_EQ(stored("rank", "kills"), "2");
    // One point of experience for each of the two kills.
    EXPECT_EQ(stored("rank", "XP"), std::to_string(xp + 2));
    EXPECT_EQ(stored("fav_weapon", "weapon6"), "1");
    EXPECT_EQ(find_fav_weapon(game()), spr_rpk) << "a tie goes to the higher id";
}

TEST_F(guns, a_favourite_without_a_picture_of_its_own_is_shown_as_it_is_held) {
    boot();
    // Each has more kills than the one before.
    const std::pair<weapon_id, sprite_id> favourites[]{
        {chainsaw, spr_saw}, {rpg, spr_rpg}, {raygun, spr_raygun}, {megu, spr_MeGu}, {dom, spr_bfg}};
    for (int kills = 1; const auto& [id, look] : favourites) {
        // Kills rise from 1 to 5, so the newest entry is always the sole maximum when it is looked
        // up.
        store("fav_weapon", numbered("weapon", code_of(id)), kills++);
        EXPECT_EQ(find_fav_weapon(game()), look) << code_of(id);
    }
}

TEST_F(guns, every_pellet_that_meets_a_zombie_in_the_frame_of_its_death_counts_a_kill) {
    begin(perk_id::xpl_bullets);
    give({shotgun});
    add_dummy(40, zombie_type::swat, 1);
    aim_at(on_floor(200));
    fire();
    run(5);
    EXPECT_EQ(count<zombie>(), 0);
    // A single zombie died, but the kills are counted by the pellet, in the total and for the
    // weapon alike.
    EXPECT_EQ(stored("rank", "kills"), "3");
    EXPECT_EQ(stored("fav_weapon", "weapon4"), "3");
}

TEST_F(guns, the_eleventh_gannon_kill_within_ten_seconds_earns_its_trophy) {
    begin(perk_id::xpl_bullets);
    give({gigagirlgannon});
    const auto kill = [&](int zombies) {
        for (int made = 0; made < zombies; ++made) {
            add_dummy(120, zombie_type::swat, 2);
            aim_at(on_floor(200));
            fire();
            run(8);
        }
    };
    kill(10);
    // Eleven seconds without a kill, so that the first ten no longer count towards the trophy.
    run(11 * 30);
    kill(10);
    EXPECT_FALSE(earned(trophy_id::fire_lazorh));
    kill(1);
    EXPECT_TRUE(earned(trophy_id::fire_lazorh));
}

TEST_F(guns, the_hud_shows_a_magazine_in_at_most_ten_icons) {
    // Tenths of the magazine, rounded up: 28 of 30 show 10, 27 show 9, and 1 of 1000 still shows
    // 1. Magazines below ten show their rounds one by one, but the dom shows none.
    const std::tuple<weapon_id, int, std::size_t> cases[]{
        {pistol, 4, 4}, {uzi, 28, 10}, {uzi, 27, 9}, {minigun, 1, 1}, {gigagirlgannon, 51, 2}, {dom, 1, 0},
    };
    begin();
    for (const auto& [id, loaded, icons] : cases) {
        give({id});
        magazine() = loaded;
        run();
        EXPECT_EQ(drawn(spr_ammo_bullet).size(), icons) << code_of(id);
    }
}

TEST_F(guns, casings_stay_few_and_all_go_away) {
    begin();
    give({minigun});
    hold_trigger(true);
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        run();
        most = std::max(most, count<shell>());
    }
    hold_trigger(false);
    // At 15 shots a second some 150 rounds are fired, while no more than 16 casings ever lie about
    // at once.
    EXPECT_EQ(most, 16);
    run(100);
    EXPECT_EQ(count<shell>() + count<bullet>() + match().ammo_stuff, 0);
}

}  // namespace
}  // namespace gravewick
