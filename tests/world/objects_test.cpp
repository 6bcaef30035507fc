/*
 * Checks the things that lie or stand about in a map: money and power-ups, jump pads and their
 * puffs, the carnival lift, the phones, the toilet and the darkness. Objects are created at a
 * measured distance from the player, who is moved or made to walk, and frames are counted until
 * something is paid, moves or disappears. Several tests pause in the middle to show that lifetimes
 * and motion stand still, so the frames run before and after the pause have to be added up without
 * it.
 */
#include <array>

#include "baked/effects.h"
#include "baked/hud.h"
#include "baked/rooms.h"
#include "play/effects/jumpcloud.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/objects/easter_eggs.h"
#include "world/objects/jumper.h"
#include "world/objects/mobile_phone.h"
#include "world/objects/spaceshot.h"
#include "world/waves/spawners.h"
#include "world/world_test.h"

namespace gravewick {
namespace {

using drops = world_test;

TEST_F(drops, a_kill_pays_ten_with_more_for_greed_and_less_for_companions) {
    struct row {
        game_mode mode;
        int bots, pay;
    };
    // Stored once for all rows, but it counts in wwz alone, where the pay rises from 10 to 16. In
    // survival the two companions bring it down to 8.
    store("rank", "skill4", 9);
    for (const row& each : {row{game_mode::survival, 0, 10}, {game_mode::survival, 2, 8}, {game_mode::wwz, 0, 16}}) {
        begin_round(1, each.mode);
        match().bots = each.bots;
        add_dummy(60, zombie_type::swat, 1);
        aim_at(on_floor(60));
        fire();
        // A kill leaves its pay as two drops. Both have to be there before the wait for none
        // begins, or that wait could end before anything was dropped.
        ASSERT_TRUE(run_until([&] { return count<money_drop>() == 2; }, 10));
        // A power-up can bring money of its own, which would spoil the sum.
        game().remove_all<pickup_powerup>();
        ASSERT_TRUE(run_until([&] { return count<money_drop>() == 0; }, 30));
        EXPECT_EQ(match().money, 50 + each.pay);
    }
}

TEST_F(drops, a_coin_is_drawn_from_further_away_than_a_banknote) {
    struct row {
        money_kind form;
        double ahead;
        bool taken;
    };
    // Coins are drawn from within 160 and banknotes from within 100, tested one step to either
    // side of each limit. A negative distance lies behind the player.
    for (const row& each : {row{money_kind::coin, 159, true},
                            {money_kind::coin, 161, false},
                            {money_kind::banknote, -99, true},
                            {money_kind::banknote, -101, false}}) {
        begin_round(1);
        game().create<money_drop>(on_floor(each.ahead), each.form, 10);
        run(25);
        // A single drop made with 10 brings 5, half the pay of a kill, since a kill leaves two of
        // them.
        EXPECT_EQ(match().money, each.taken ? 55 : 50) << each.ahead;
    }
}

TEST_F(drops, left_lying_blink_and_vanish_unpaid_and_do_not_age_during_a_pause) {
    begin_round(1);
    // At 300 the coin is beyond the reach of 160, so it lies there until its time is up.
    const auto& coin = game().create<money_drop>(on_floor(300), money_kind::coin, 10);
    game().create<pickup_powerup>(on_floor(100), powerup_kind::money);
    // The steps add up to 201 frames: two layers are drawn at 190, one from 191 to 200 while it
    // blinks, and two again at 201.
    for (const auto& [frames, layers] : {std::pair(190, 2U), std::pair(1, 1U), std::pair(9, 1U), std::pair(1, 2U)}) {
        run(frames);
        EXPECT_EQ(drawn(spr_coin).size(), layers);
    }
    EXPECT_NEAR(coin.box().bottom, floor_y, 2);
    pause();
    run(500);
    resume();
    // The power-up lasts 360 frames, 201 of which passed before the pause. The 500 paused frames
    // must not show up here.
    EXPECT_NEAR(frames_until([&] { return count<pickup_powerup>() == 0; }), 360 - 201, 2);
    // Counted on from the end of the power-up, so the coin's whole life is 620 frames.
    EXPECT_EQ(frames_until([&] { return count<money_drop>() == 0; }), 620 - 360);
    EXPECT_EQ(match().money, 50);
}

class power_ups : public world_test {
protected:
    // Puts the power-up where the player stands at that moment, so no walk is needed, and runs two
    // frames for it to be taken. A player who is down leaves it lying.
    void take(powerup_kind which) {
        game().create<pickup_powerup>(hero().position, which);
        run(2);
    }
};

TEST_F(power_ups, are_taken_by_walking_up_to_them) {
    begin_round(1);
    game().create<pickup_powerup>(on_floor(60), powerup_kind::money);
    // Standing 60 away does not take it. The key pressed below stays down for the rest of the
    // test, so the player may go on walking.
    run(10);
    EXPECT_EQ(match().money, 50);
    input.set_key(key::d, true);
    run(20);
    EXPECT_EQ(match().money, 150);
    EXPECT_EQ(times_heard(snd_shotgun_reload), 1);

    hero().hp = 3;
    take(powerup_kind::health);
    EXPECT_EQ(hero().hp, 10);

    // Both are emptied so that any refill shows: the grenades go back to 2, and the gun gets spare
    // rounds again.
    hands().throws.grenades = hands().ammo.clip(weapon_id::pistol) = 0;
    take(powerup_kind::max_ammo);
    EXPECT_EQ(hands().throws.grenades, 2);
    EXPECT_GT(hands().cur_w_clip(), 0);

    hero().hp = 0;
    take(powerup_kind::health);
    EXPECT_EQ(count<pickup_powerup>(), 1) << "not by one who is down";
}

TEST_F(power_ups, grip_adds_up_adrenaline_does_not_and_both_last_ten_seconds_of_play) {
    begin_round(6);
    // The second pair is taken while the first still works. Grip adds 30 each time and reaches 60,
    // while adrenaline stays at 0.2.
    for (int round = 0; round < 2; ++round) {
        run(100);
        take(powerup_kind::adrenaline);
        take(powerup_kind::grip);
    }
    EXPECT_EQ(match().temp_grip, 60);
    EXPECT_EQ(match().adrenaline, 0.2);
    run(5);
    // One picture for each kind, not for each one taken.
    EXPECT_EQ(drawn(spr_powerups).size(), 2U);
    EXPECT_THAT(texts(), Contains("10"));

    pause();
    run(596);
    resume();
    // With the five frames before the pause this makes 300, ten seconds counted from the second
    // taking. The 596 paused frames would have used that up twice over.
    EXPECT_EQ(frames_until([&] { return match().temp_grip == 0; }), 295);
    EXPECT_EQ(match().adrenaline, 0);
    run(30);
    EXPECT_TRUE(drawn(spr_powerups).empty());
}

TEST_F(power_ups, are_not_left_on_each_other_in_a_barrier_or_where_the_map_begins) {
    begin_round(1);
    place("player_solid", {900, 384}, {32, 64});
    // The order matters: 380 is the first place far enough from the edge of the map, and the
    // power-up left there is what turns away the one at 385. The last, at 910, falls into the
    // barrier placed above.
    for (const auto& [x, stays] : {std::pair(379.0, false), {380.0, true}, {385.0, false}, {910.0, false}}) {
        EXPECT_EQ(!place("pickup_powerup", {x, start.y}).removed(), stays) << x;
    }
}

using pads = world_test;

TEST_F(pads, cost_100_and_then_10_each_and_launch_the_player_for_220_frames) {
    begin_round(1);
    const auto& pad = game().create<jumper>({start.x, floor_y});
    // One pad is used three times. Each time the player is first one short, sees the price and
    // gets nothing, and then pays exactly.
    for (const int price : {100, 10, 10}) {
        go_to(on_floor(-28));
        match().money = price - 1;
        use();
        EXPECT_TRUE(shows(std::to_string(price) + "$#E- to activate"));
        EXPECT_FALSE(pad.activated);
        match().money = price;
        tap(key::e);
        EXPECT_EQ(match().money, 0);
        hero().place_at(start);
        run();
        EXPECT_EQ(hero().vspeed(), -13);
        // Of the 220 frames, 218 are left once the tap and the frame after it have gone by. The
        // price stays at 10 for the next use.
        EXPECT_EQ(frames_until([&] { return !pad.activated; }), 218);
        run(60);
    }
    // A second pad asks 100 again, so the lower price belongs to the pad already paid for and not
    // to the match.
    game().create<jumper>({start.x + 300, floor_y});
    go_to(on_floor(300));
    EXPECT_TRUE(shows("100$"));
    EXPECT_EQ(hero().vspeed(), 0);
}

TEST_F(pads, launch_zombies_for_free_while_the_player_is_above) {
    begin_round(1);
    place("jumper", {start.x + 150, floor_y});
    const zombie& pursuer = add_dummy(150);
    run();
    EXPECT_EQ(pursuer.vspeed(), 0);
    // Heights grow downwards, so this lifts the player 40 above the floor. The pad was never paid
    // for and ignored the zombie a frame earlier, yet now throws it up.
    hero().place_at(start - vec2{0, 40});
    run();
    EXPECT_EQ(pursuer.vspeed(), -14);
}

TEST_F(pads, a_landing_puff_drifts_rests_on_the_floor_and_fades_in_fifty_frames) {
    begin_round(1);
    const auto& puff = game().create<jumpcloud>(on_floor(200) - vec2{0, 20});
    // The sideways speed is picked at random from these six, and none of them is zero.
    EXPECT_THAT((std::array{-1.5, -1.0, -0.5, 0.5, 1.0, 1.5}), Contains(puff.hspeed()));
    run(30);
    EXPECT_EQ(puff.vspeed(), 0);
    EXPECT_NEAR(puff.box().bottom, floor_y, 1);
    // With the 30 frames above, the puff lives for 50.
    EXPECT_EQ(frames_until([&] { return count<jumpcloud>() == 0; }), 20);

    place("solid", on_floor(300), {32, 32});
    game().create<jumpcloud>(on_floor(300) + vec2{8, 8});
    // Gone at once, before a frame has run.
    EXPECT_EQ(count<jumpcloud>(), 0) << "made inside a wall";
}

using carnival_lift = world_test;

TEST_F(carnival_lift, waits_at_the_top_for_its_switch_and_then_sells_rides_for_100) {
    boot();
    start_match(map_carneval, game_mode::survival, 0);
    game().remove_all<zombie_spawn>();
    const auto& lift = one<spaceshot>();
    // Asks for the height and a standstill together, since the lift could also pass that height
    // while moving.
    const auto rests_at = [&](double y) {
        return run_until([&] { return lift.position.y == y && lift.vspeed() == 0; });
    };
    ASSERT_TRUE(rests_at(384));
    run(100);
    EXPECT_EQ(lift.position.y, 384);

    go_to(one<spaceshot_activate>().position);
    EXPECT_TRUE(shows("Spaceshot#E- to activate"));
    use();
    // The switch works once and then vanishes. From there on the lift is started by paying aboard
    // it.
    EXPECT_EQ(count<spaceshot_activate>(), 0);
    ASSERT_TRUE(rests_at(lift.start.y));

    // The player stands 24 below the lift's own position, and the same 24 at the top shows that he
    // was carried along.
    go_to(lift.position + vec2{0, 24});
    match().money = 99;
    use();
    EXPECT_TRUE(shows("100$#E- to use"));
    EXPECT_EQ(lift.vspeed(), 0);
    match().money = 100;
    use();
    EXPECT_EQ(match().money, 0);
    run(14);
    // Negative is upwards. The speed builds up frame by frame, and the small tolerance allows for
    // rounding.
    EXPECT_NEAR(lift.vspeed(), -2.1, 1e-9);

    pause();
    const double held_at = lift.position.y;
    run(20);
    EXPECT_EQ(lift.position.y, held_at);
    resume();
    ASSERT_TRUE(rests_at(384));
    EXPECT_EQ(hero().position.y, 384 + 24);
    // At the top the lift waits about 50 frames and then goes down unasked.
    EXPECT_NEAR(frames_until([&] { return lift.vspeed() > 0; }), 50, 1);
    EXPECT_TRUE(rests_at(lift.start.y));
}

using secrets = world_test;

TEST_F(secrets, each_phone_adds_one_contact_for_good) {
    boot();
    // The order of the maps matters: the phones are stored as "map1" to "map3", and the count of
    // those found doubles as the number in the key.
    for (int found = 0; const room_id map : std::initializer_list<room_id>{map_test, map_city, map_factory}) {
        start_match(map, game_mode::survival, 0);
        mixer.played.clear();
        go_to(one<mobile_phone>().position);
        run(10);
        EXPECT_THAT(texts(), Contains("NEW CONTACT ADDED"));
        EXPECT_EQ(times_heard(snd_shotgun_reload), 1);
        EXPECT_EQ(stored("phones", "total"), std::to_string(++found));
        EXPECT_EQ(stored("phones", "map" + std::to_string(found)), "1");

        // A new start reads the contacts back from the store, and the same map must then come up
        // without its phone.
        boot();
        EXPECT_EQ(profile().found_bots, found);
        start_match(map, game_mode::survival, 0);
        EXPECT_EQ(count<mobile_phone>(), 0);
    }
}

TEST_F(secrets, the_toilet_opens_to_a_quick_double_tap_and_is_occupied_only_once) {
    const vec2 seat = view_centre + vec2{100, 0};
    // A click takes two frames itself, so the second begins frames_apart after the first. The
    // eight frames at the end let the toilet react and keep this pair apart from the next tap.
    const auto knock_twice = [&](int frames_apart) {
        click(seat);
        run(frames_apart - 2);
        click(seat);
        run(8);
    };
    begin_round(1);
    own_all_but({trophy_id::waldo});
    // The seat is a point on the screen, so the corner of the view is added to place the toilet in
    // the room.
    const auto& toilet = place("waldo_wc", game().view_corner + seat - vec2{20, 40});
    knock_twice(5);
    click(seat);
    press(seat);
    run();
    // Quick enough this time, but the pointer moves by 2 before it is let go, which makes the
    // second tap a drag.
    input.move_pointer(0, seat + vec2{2, 0});
    release();
    run(8);
    EXPECT_EQ(toilet.frame, 0) << "too slow, and then a drag";

    knock_twice(4);
    EXPECT_EQ(count<waldo>(), 1);
    expect_trophy(13, 20, "WHERE'S WALDO?");
    knock_twice(4);
    EXPECT_EQ(toilet.frame, 0) << "it is spent";
    EXPECT_TRUE(run_until([&] { return count<waldo>() == 0; }));

    const auto& another = place("waldo_wc", toilet.position);
    knock_twice(4);
    // It opens like the first, but nobody comes out and nothing is paid, as he has already been
    // found in this match.
    EXPECT_GT(another.frame, 4);
    EXPECT_EQ(count<waldo>(), 0);
    EXPECT_EQ(paid(), 0);
}

using lights = world_test;

TEST_F(lights, the_dark_deepens_with_the_round) {
    begin_round(5);
    place("darkness", {});
    run();
    // The overlay at round 5. Using at() makes a missing picture fail the test instead of reading
    // past the end.
    EXPECT_DOUBLE_EQ(drawn(spr_dark_overlay).at(0).style.alpha, 0.5);
    EXPECT_DOUBLE_EQ(drawn(spr_light).at(0).style.alpha, 0.7);
}

}  // namespace
}  // namespace gravewick
