/*
 * Tests what hurts without a gun's bullet: the katana and the chainsaw, thrown grenades, molotovs
 * and bait, the blasts themselves, and flames. Most tests begin a match, stand dummies at measured
 * distances, act for a set number of frames and compare health, counts of objects and stored
 * values. Stock is written before the match begins. Counters such as `match().flames` are compared
 * with the objects alive, because the two must rise and fall together.
 */
#include <type_traits>

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/arsenal_test.h"
#include "play/effects/shell.h"
#include "play/effects/upgraded_shell.h"
#include "play/projectiles/flame.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"

namespace gravewick {
namespace {

class blades : public arsenal_test {
protected:
    // Near enough for the blade to touch a dummy; one at twice the distance is missed.
    static constexpr double within_reach = 35;
    static constexpr int swing_frames = 9;

    // Needs the weapon already in hand and no other zombie in the match. A failed assertion leaves
    // only this helper, and the calling test goes on.
    void cut_down(int zombies) {
        for (int made = 0; made < zombies; ++made) {
            // Less health than the 0.5 of a single hit, so each zombie is one kill.
            add_dummy(within_reach, zombie_type::swat, 0.4);
            hold_trigger(true);
            ASSERT_TRUE(run_until([&] { return count<zombie>() == 0; }, 3 * swing_frames));
            hold_trigger(false);
            // Lets the swing run out, so that the next zombie is met by a new one.
            run(swing_frames);
        }
    }
    // What one katana swing takes from a new dummy, whatever weapon was held before. Begin a match
    // first, so that no other dummy stands in the way.
    double damage_of_a_swing() {
        const zombie& dummy = add_dummy(within_reach);
        draw_katana();
        hold_trigger_for(swing_frames);
        return 1000 - dummy.hp;
    }
};

TEST_F(blades, the_katana_hits_once_a_swing_on_every_platform) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        begin(platform);
        const zombie& near = add_dummy(within_reach);
        const zombie& far = add_dummy(70);
        const zombie& behind = add_dummy(-within_reach);
        draw_katana();
        // 25 frames reach into the third swing without starting a fourth: three hits of 0.5.
        hold_trigger_for(3 * swing_frames - 2);
        EXPECT_EQ(near.hp, 1000 - 3 * 0.5);
        EXPECT_EQ(far.hp + behind.hp, 2000);
        // Asked by its id, because `magazine()` follows the weapon in hand.
        EXPECT_EQ(hands().ammo.bul(weapon_id::pistol), 7);
    }
}

TEST_F(blades, the_perk_the_skill_and_the_launcher_add_to_each_frame_of_contact) {
    begin(perk_id::melee_master);
    // The hit itself counts once and the bonus in each of the 9 frames: 0.5 + 9 * 0.3 = 3.2. The
    // launcher adds 1 a frame, which makes 9.5.
    EXPECT_NEAR(damage_of_a_swing(), 0.5 + swing_frames * 0.3, 1e-6);
    begin(perk_id::none);
    give({weapon_id::grenade_launcher});
    EXPECT_NEAR(damage_of_a_swing(), 0.5 + swing_frames, 1e-6);
    begin(skill_id::melee_fighter, 9);
    // Nine levels bought count as 3, and each of these adds a thirtieth in each frame: 0.5 + 0.9 =
    // 1.4.
    EXPECT_NEAR(damage_of_a_swing(), 0.5 + swing_frames * 3 / 30.0, 1e-6);
}

TEST_F(blades, do_not_cut_through_a_wall) {
    begin();
    // Only 4 thick and well within the swing, between him and the dummy at 35.
    place("solid", {start.x + 14, 64}, {4, floor_y - 64});
    EXPECT_EQ(damage_of_a_swing(), 0);
}

TEST_F(blades, the_chainsaw_cuts_while_it_is_held_and_idles_otherwise) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        begin(platform);
        give({weapon_id::chainsaw});
        const zombie& dummy = add_dummy(within_reach);
        run(5);
        EXPECT_TRUE(game().audio().playing(snd_chainsaw_nogas));
        hold_trigger(true);
        run(60);
        // One hit and 60 frames of contact make 33.5. The tolerance is just over the 0.55 of a
        // single frame.
        EXPECT_NEAR(1000 - dummy.hp, 0.5 + 60 * 0.55, 0.56);
        EXPECT_EQ(hands().sprite, spr_saw_bloody);
        EXPECT_TRUE(game().audio().playing(snd_chainsaw_loop));

        hold_trigger(false);
        // Gives the chain time to run down before the health is noted; after that not even a
        // fraction may be lost.
        run(6);
        const double left = dummy.hp;
        run(10);
        EXPECT_EQ(dummy.hp, left);
        EXPECT_FALSE(game().audio().playing(snd_chainsaw_loop));
        const int stops = times_heard(snd_chainsaw_stop);
        throw_grenade();
        run(15);
        EXPECT_EQ(times_heard(snd_chainsaw_stop), stops) << "a throw is no run of the chain";
        draw_katana();
        EXPECT_FALSE(game().audio().playing(snd_chainsaw_nogas));
    }
}

TEST_F(blades, kills_pay_and_earn_their_two_trophies) {
    begin(game_mode::wwz);
    const double money = match().money;
    const int xp = profile().rank_xp;
    give({weapon_id::chainsaw});
    add_dummy(within_reach, zombie_type::swat, 0.4);
    fire();
    EXPECT_EQ(match().money, money + 5);
    EXPECT_EQ(stored("rank", "XP"), std::to_string(xp + 3));

    begin();
    give({weapon_id::chainsaw});
    // 25 kills by chainsaw and 14 by katana are 39; the trophy comes with the 40th of both
    // together.
    cut_down(25);
    draw_katana();
    cut_down(14);
    EXPECT_FALSE(earned(trophy_id::massacre));
    cut_down(1);
    EXPECT_TRUE(earned(trophy_id::massacre));
    // 15 of the kills so far were the katana's. 37 more bring it to 52, and the 53rd earns the
    // trophy.
    cut_down(52 - 15);
    EXPECT_FALSE(earned(trophy_id::hack_n_slash));
    cut_down(1);
    EXPECT_TRUE(earned(trophy_id::hack_n_slash));
}

using throws = arsenal_test;

TEST_F(throws, every_platform_throws_its_two_grenades_and_no_more) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        begin(platform);
        for (int thrown = 1; thrown <= 2; ++thrown) {
            throw_grenade();
            run(12);
            EXPECT_EQ(count<grenade>(), thrown);
        }
        EXPECT_GT(one<grenade>().position.x, start.x + 100);
        EXPECT_EQ(magazine(), 7) << "aiming a throw fires nothing";
        // A third throw finds nothing left, and the handgun must come back into the hand all the
        // same.
        throw_grenade();
        run(12);
        EXPECT_EQ(count<grenade>(), 2);
        EXPECT_EQ(hands().sprite, spr_handgun);
    }
}

TEST_F(throws, a_grenade_let_go_during_a_pause_flies_afterwards) {
    begin(platform_kind::console);
    input.set_pad_button(0, pad_button::lb, true);
    run(20);
    // Holding the button only readies the throw. The grenade leaves the hand when the button is
    // let go.
    EXPECT_EQ(count<grenade>(), 0);
    open_inventory();
    // Let go while play is stopped: the throw has to be kept until the inventory closes.
    input.set_pad_button(0, pad_button::lb, false);
    run(20);
    EXPECT_EQ(count<grenade>(), 0);
    tap(pad_button::select);
    run(12);
    EXPECT_EQ(count<grenade>(), 1);
    // The throw must not leave the trigger blocked.
    hold_trigger_for(1);
    EXPECT_EQ(magazine(), 6);
}

TEST_F(throws, a_grenade_comes_to_rest_and_its_fuse_counts_only_play) {
    begin();
    aim_at(on_floor(200));
    throw_grenade();
    ASSERT_TRUE(run_until([&] { return count<grenade>() == 1; }));
    const grenade& thrown = one<grenade>();
    // Longer than the whole rest of the fuse, so a fuse that ran during the pause would be over at
    // once.
    pause_for(100);
    EXPECT_NEAR(frames_until([&] { return thrown.xplode; }), 68, 2);
    EXPECT_NEAR(thrown.position.y, floor_y - 4, 2);
    EXPECT_GT(thrown.position.x, start.x + 100) << "it went on after the pause";
    run(11);
    EXPECT_EQ(count<grenade>(), 0);
    EXPECT_EQ(hero().hp, 10);
}

TEST_F(throws, a_grenade_at_ones_feet_earns_a_trophy_unless_the_perk_halves_it) {
    // The perk has to go first. A trophy stays in the store from one match to the next, so the
    // other order would find it already earned.
    for (const perk_id perk : {perk_id::grenade_juggernaut, perk_id::none}) {
        begin(perk);
        // Almost straight down, so that the grenade lands where he stands.
        aim_at(start + vec2{1, 100});
        throw_grenade();
        run(100);
        EXPECT_EQ(hero().hp, perk == perk_id::none ? 0 : 5);
        EXPECT_EQ(earned(trophy_id::dumbass), perk == perk_id::none);
    }
}

TEST_F(throws, bait_charges_the_stock_last_and_once_for_each_piece) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        stock(accessory_id::rotten_meat, 2);
        begin(platform);
        place("meat_bait", start);
        run();
        use();
        // The second use must not take the same piece again.
        use();
        ASSERT_EQ(hands().throws.meat_peace, 4) << "a piece that is found gives two, once";
        // Four pieces, two found and two from the stock. The first two throws are free, the next
        // two are charged, and the fifth has nothing to throw.
        for (const int left : {2, 2, 1, 0, 0}) {
            throw_bait();
            EXPECT_EQ(stock(accessory_id::rotten_meat), left);
        }
        // The piece he found still lies there beside the four thrown.
        EXPECT_EQ(count<meat_bait>(), 1 + 4);
    }
}

TEST_F(throws, challenge_neither_brings_nor_charges_accessories) {
    stock(accessory_id::rotten_meat, 2);
    stock(accessory_id::molotovs, 1);
    begin(game_mode::challenge);
    throw_bait();
    // The stock of 2 does not come along into this mode, so there is nothing to throw.
    EXPECT_EQ(count<meat_bait>(), 0);
    // Bait gained within the match can be thrown, but must not be charged to the stock, which is
    // still 2 below.
    hands().throws.meat_peace = 1;
    throw_bait();
    EXPECT_EQ(count<meat_bait>(), 1);
    match().level = 2;
    throw_grenade();
    run(50);
    EXPECT_EQ(count<grenade>(), 1) << "a molotov would have burst";
    EXPECT_EQ(stock(accessory_id::rotten_meat), 2);
    EXPECT_EQ(stock(accessory_id::molotovs), 1);
}

TEST_F(throws, bait_lures_zombies_away_and_then_blows_up) {
    begin();
    const zombie& walker = add_zombie(60);
    place("meat_bait", on_floor(170));
    // The bait still lies there after 190 frames and has blown up 40 frames later, so its fuse
    // ends between the two.
    run(190);
    EXPECT_NEAR(walker.position.x, start.x + 170, 25);
    EXPECT_EQ(walker.hp, 1000);
    run(40);
    EXPECT_EQ(walker.hp, 995);
    EXPECT_EQ(count<meat_bait>(), 0);

    begin();
    hands().throws.meat_peace = 1;
    throw_bait();
    run(230);
    // Bait thrown by himself, with no zombie near, costs him 2 when it blows.
    EXPECT_EQ(hero().hp, 8);
}

using blasts = arsenal_test;

TEST_F(blasts, hurt_within_their_reach_and_not_through_a_wall) {
    struct blast_case {
        // `class` is needed because the plain name `game` finds the fixture's method here.
        void (*set_off)(class game&, vec2);
        double ahead;
        bool walled;
        bool hurts;
    };
    // A grenade's blast reaches 32 and a shell's 64; a zombie's box starts 9 before its middle.
    const blast_case cases[]{
        {grenade::blast_at, 42, false, true},   {grenade::blast_at, 44, false, false},
        {grenade::blast_at, 42, true, false},   {grenade2::blast_at, 73, false, true},
        {grenade2::blast_at, 75, false, false}, {grenade2::blast_at, 73, true, false},
    };
    for (const blast_case& each : cases) {
        begin();
        const zombie& dummy = add_dummy(120 + each.ahead);
        if (each.walled) place("solid", {start.x + 130, 64}, {8, floor_y - 64});
        each.set_off(game(), on_floor(120));
        run(15);
        EXPECT_EQ(dummy.hp < 1000, each.hurts) << each.ahead << " " << each.walled;
        EXPECT_EQ(count<grenade>() + count<grenade2>(), 0);
    }
}

TEST_F(blasts, a_wall_shields_the_player_too) {
    for (const bool walled : {false, true}) {
        begin();
        // Spans 16 to 48, between him and the blast at 56.
        if (walled) place("solid", {start.x + 16, 64}, {32, floor_y - 64});
        grenade::blast_at(game(), on_floor(56));
        run(15);
        EXPECT_EQ(hero().hp, walled ? 10 : 9);
    }
}

TEST_F(blasts, only_the_plain_launcher_hurts_its_owner_and_only_once) {
    for (const bool upgraded : {false, true}) {
        begin();
        give({weapon_id::grenade_launcher, upgraded});
        // Fired at his own feet. The blast goes on for several frames but may take only one point
        // from him.
        aim_at(start + vec2{1, 100});
        fire();
        run(30);
        EXPECT_EQ(hero().hp, upgraded ? 10 : 9);
    }
}

TEST_F(blasts, a_kill_stores_its_experience_at_once) {
    begin(game_mode::wwz);
    const int xp = profile().rank_xp;
    add_dummy(150, zombie_type::swat, 4);
    grenade::blast_at(game(), on_floor(150));
    // Soon enough that the kill must be stored when it happens, not when the match ends.
    run(3);
    EXPECT_EQ(stored("rank", "kills"), "1");
    EXPECT_EQ(stored("rank", "XP"), std::to_string(xp + 2));
}

TEST_F(blasts, what_leaves_the_room_is_removed) {
    begin();
    for (const auto kind : {"grenade", "grenade2", "meat_bait", "landmine", "flame", "bullet"}) {
        // A handle, as the object should be gone two frames later.
        const handle<instance> stray = place(kind, {-30, 300});
        run(2);
        EXPECT_FALSE(stray) << kind;
    }
    EXPECT_EQ(match().flames, 0);

    // Casings are only ever made in view, so these are thrown out of the room from there.
    const auto throw_out = [&]<class Casing>(std::type_identity<Casing>) {
        const handle<Casing> stray = game().create<Casing>(on_floor(0) - vec2{0, 40});
        ASSERT_TRUE(stray);
        stray->place_at({-30, 300});
        run(2);
        EXPECT_FALSE(stray) << Casing::kind.name;
    };
    throw_out(std::type_identity<shell>{});
    throw_out(std::type_identity<upgraded_shell>{});
    // Leaving the room must lower the count just as an ordinary end does.
    EXPECT_EQ(match().ammo_stuff, 0);
}

using fire_damage = arsenal_test;

TEST_F(fire_damage, the_cap_follows_the_settings_and_the_count_returns_to_nothing) {
    for (const auto& [performance, effects, cap] :
         {std::tuple{false, false, 50}, {true, false, 75}, {true, true, 100}}) {
        begin();
        match().performance = performance;
        match().effects = effects;
        give({weapon_id::flamethrower});
        for (const int ahead : {60, 90, 120}) add_dummy(ahead);
        aim_at(on_floor(200));
        hold_trigger(true);
        int most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            run();
            most = std::max(most, count<flame>());
            // Checked in each frame, because a count that drifted from the flames alive would
            // raise or lower the cap.
            ASSERT_EQ(count<flame>(), match().flames);
        }
        hold_trigger(false);
        EXPECT_EQ(most, cap);
        // On a zombie a flame can still burn 60 frames after the shot, so they go first to let the
        // fire die out.
        game().remove_all<zombie>();
        run(30);
        EXPECT_EQ(count<flame>() + match().flames, 0);
    }
}

TEST_F(fire_damage, grows_with_the_round_the_pyro_skill_and_the_upgrade) {
    const std::tuple<int, int, bool, double> cases[]{
        {2, 0, false, 0.01}, {10, 0, false, 0.05}, {10, 9, false, 0.05 + 0.03}, {10, 9, true, 2 * 0.08 + 0.01}};
    for (const auto& [round, pyro, upgraded, first_touch] : cases) {
        begin(skill_id::pyro, pyro);
        match().level = round;
        give({weapon_id::flamethrower, upgraded});
        const zombie& dummy = add_dummy(100);
        aim_at(on_floor(200));
        fire();
        // Stops in the first frame with damage, before the burning adds to it.
        ASSERT_TRUE(run_until([&] { return dummy.hp < 1000; }, 15));
        EXPECT_NEAR(1000 - dummy.hp, first_touch, 1e-6);
        run(60);
        EXPECT_GT(count<flame>(), 0) << "it burns on";
    }
}

TEST_F(fire_damage, the_fiftieth_flame_kill_earns_its_trophy_and_a_pause_adds_none) {
    begin();
    give({weapon_id::flamethrower});
    zombie& dummy = add_dummy(60);
    aim_at(on_floor(200));
    fire(8);
    open_inventory();
    // Dead among the flames while play is stopped: no kill may be counted until it goes on.
    dummy.hp = 0;
    run(20);
    EXPECT_EQ(match().flame_kills, 0);
    tap(key::i);

    hold_trigger(true);
    // Ends on an empty magazine too, so the test cannot hang; the check after the loop then fails.
    while (match().flame_kills < 50 && magazine() > 0) {
        ASSERT_FALSE(earned(trophy_id::you_smell_that));
        // Dies at a touch of almost any flame, and is replaced only once it is gone.
        if (count<zombie>() == 0) add_dummy(60, zombie_type::swat, 0.01);
        run();
    }
    EXPECT_TRUE(earned(trophy_id::you_smell_that));
}

TEST_F(fire_damage, a_molotov_bursts_on_a_zombie_and_its_floor_fire_burns_out) {
    stock(accessory_id::molotovs, 1);
    begin();
    const zombie& dummy = add_dummy(70);
    aim_at(on_floor(200));
    throw_grenade();
    run(20);
    EXPECT_EQ(count<grenade>(), 0);
    // More than a grenade's blast, which takes 5, could do.
    EXPECT_LT(dummy.hp, 1000 - 18);
    run(30);
    EXPECT_EQ(count<flame>(), 0);

    // Behind him and downwards, away from the dummy, so that this one bursts on the floor. The
    // single unit in stock covers both throws.
    aim_at(start + vec2{-100, 20});
    throw_grenade();
    run(60);
    EXPECT_EQ(count<flame>(), 10);
    run(80);
    EXPECT_EQ(count<flame>() + match().flames, 0);
    EXPECT_EQ(hero().hp, 10);
}

}  // namespace
}  // namespace gravewick
