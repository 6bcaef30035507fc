/*
 * Checks where guns come from: walls, the upgrade machine, the fridge and the fridgenator.
 * Purchases go through buy_for(), which tries one short of the price before paying it exactly,
 * while the fridge's random draws go through roll(), which turns whatever came out into one number
 * and puts the player back as he was. That lets a test repeat hundreds of rolls in one match and
 * compare the tallies with the expected odds. The object for sale has to stand within the player's
 * reach, which is why most are placed at start.
 */
#include <map>

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/arsenal_test.h"
#include "play/effects/prize.h"
#include "play/projectiles/meat_bait.h"
#include "play/sources/fridge.h"
#include "world/companions/bot.h"
#include "world/companions/bot_weapon.h"

namespace gravewick {
namespace {

using enum weapon_id;

class weapon_sources : public arsenal_test {
protected:
    /// Tries with one short of the price, which must change nothing, and then with exactly the price.
    void buy_for(int price) {
        const gun before = hands().weapon;
        const int sales = times_heard(snd_buy);
        match().money = price - 1;
        run(2);
        EXPECT_TRUE(shows(std::to_string(price) + "$#"));
        use();
        EXPECT_EQ(match().money, price - 1);
        EXPECT_EQ(hands().weapon, before);
        // Exactly the price has to be enough and leaves 0, so the price itself is the lowest sum
        // that buys.
        match().money = price;
        use();
        EXPECT_EQ(match().money, 0);
        EXPECT_EQ(times_heard(snd_buy), sales + 1);
    }
};

TEST_F(weapon_sources, each_wall_sells_its_gun_at_its_price_and_then_rests) {
    struct wall_case {
        std::string_view kind;
        weapon_id weapon;
        int price;
        int magazine;
        int reserve;
        std::string_view banner;
        int rest = 100;
    };
    const wall_case walls[]{
        {"pickup_uzi", uzi, 120, 30, 300, "UZI"},
        {"pickup_heavygun", minigun, 1000, 1000, 0, "MINIGUN", 1000},
        {"pickup_mp5", mp5, 180, 30, 150, "MP5"},
        {"pickup_chainsaw", chainsaw, 250, 0, 0, "CHAINSAW WROOoommm.."},
        {"pickup_rifle", rifle, 100, 7, 105, "RIFLE"},
        {"pickup_ak", ak47, 200, 30, 300, "AK47"},
        {"pickup_shotgun", shotgun, 200, 6, 60, "SHOTGUN"},
        {"pickup_famas", famas, 150, 30, 300, "FAMAS"},
    };
    for (int index = 0; const wall_case& wall : walls) {
        SCOPED_TRACE(wall.kind);
        // The eight walls take turns on the platforms instead of each being tried on all of them.
        begin(every_platform.at(index++ % every_platform.size()));
        const instance& rack = place(wall.kind, start);
        // With the reserve emptied first, the count checked after the sale is what the wall itself
        // supplied.
        hands().ammo.clip(wall.weapon) = 0;
        buy_for(wall.price);
        EXPECT_EQ(hands().slot1, gun{pistol});
        EXPECT_EQ(hands().slot2, gun{wall.weapon});
        EXPECT_EQ(magazine(), wall.magazine);
        EXPECT_EQ(reserve(), wall.reserve);
        EXPECT_TRUE(shows(wall.banner));
        EXPECT_FALSE(shows("$#"));
        // A few frames of the rest have already passed inside buy_for(), so an ordinary wall is
        // back after about 93 frames and the minigun's after about 993, just within the limit of
        // 1000.
        EXPECT_NEAR(frames_until([&] { return rack.visible; }, 1000), wall.rest - 7, 1);
        EXPECT_EQ(shows("$#"), wall.weapon != chainsaw) << "one chainsaw is enough";
    }
}

TEST_F(weapon_sources, a_bought_gun_finds_its_slot) {
    struct slot_case {
        gun first;
        gun second;
        key in_hand;
        gun first_after;
        gun second_after;
    };
    // Each row buys a plain uzi. One that is already held in either slot is not doubled. Otherwise
    // it replaces the gun in hand, or goes into the second slot when digit3 was pressed. An
    // upgraded uzi counts as a different gun: in hand it is replaced by the plain one, and in the
    // other slot it stays beside it.
    const slot_case cases[]{
        {{uzi}, {}, key::digit1, {uzi}, {}},
        {{ak47}, {uzi}, key::digit1, {ak47}, {uzi}},
        {{ak47}, {mp5}, key::digit1, {uzi}, {mp5}},
        {{ak47}, {mp5}, key::digit3, {ak47}, {uzi}},
        {{ak47}, {uzi, true}, key::digit2, {ak47}, {uzi}},
        {{ak47}, {uzi, true}, key::digit1, {uzi}, {uzi, true}},
    };
    for (const slot_case& each : cases) {
        begin();
        give(each.first);
        hands().slot2 = each.second;
        tap(each.in_hand);
        place("pickup_uzi", start);
        buy_for(120);
        EXPECT_EQ(hands().slot1, each.first_after);
        EXPECT_EQ(hands().slot2, each.second_after);
        fire();
        // 29 of 30 shows that the uzi is in hand and full after the sale, whichever slot it went
        // to.
        EXPECT_EQ(hands().ammo.bul(uzi), 29);
    }
}

TEST_F(weapon_sources, the_machine_upgrades_the_gun_in_hand_once_and_fills_every_reserve) {
    // The improvement differs by gun: the ak47 gets the upgraded flag, the chainsaw just a new
    // look, and the bgv33 turns into another weapon.
    const std::tuple<weapon_id, gun, sprite_id> cases[]{
        {ak47, {ak47, true}, spr_ak47}, {chainsaw, {chainsaw}, spr_chainsaw_upgrade}, {bgv33, {bgv23}, spr_bgv23}};
    for (const auto& [plain, improved, look] : cases) {
        begin();
        place("upgrade_machine", start);
        give({plain});
        hands().throws.grenades = 0;
        buy_for(1500);
        EXPECT_EQ(hands().slot1, improved);
        EXPECT_EQ(hands().sprite, look);
        EXPECT_EQ(hands().ammo.clip(pistol), 70);
        EXPECT_EQ(hands().throws.grenades, 2);
        EXPECT_FALSE(shows("1500$"));
    }
    EXPECT_TRUE(shows("10/30"));

    give({uzi});
    draw_katana();
    match().money = 1500;
    use();
    EXPECT_EQ(match().money, 1500) << "there is nothing to upgrade on a katana";
}

TEST_F(weapon_sources, an_upgrade_bought_during_a_reload_lets_the_reload_run_to_its_end) {
    for (const weapon_id id : {ak47, shotgun}) {
        SCOPED_TRACE(code_of(id));
        begin();
        place("upgrade_machine", start);
        give({id});
        magazine() = 1;
        tap(key::r);
        run(5);
        match().money = 1500;
        use();
        EXPECT_EQ(hands().weapon, (gun{id, true}));
        const int full = row_of(id).ammo.size;
        // A result below the limit means that the magazine did fill up. Had the upgrade broken off
        // the reload, it would stay at 1 and the wait would run out.
        EXPECT_LT(frames_until([&] { return magazine() == full; }, 200), 200);
        hold_trigger_for(1);
        EXPECT_EQ(magazine(), full - 1) << "nothing holds the trigger back";
    }
}

class fridge_test : public weapon_sources {
protected:
    // Negative, so that neither outcome can be mistaken for one of the weapon ids that roll() also
    // returns.
    static constexpr int bait = -1;
    static constexpr int a_prize = -2;

    /// With its only place at the player's feet, where it therefore stays.
    void begin_at_the_fridge() {
        begin();
        place("fridge_place", start);
        place("fridge", on_floor(500));
        // Within these frames the fridge leaves the spot at 500 for the place at the player's feet
        // and uses that place up.
        run(8);
    }

    /// What came out: `bait`, `a_prize` or a weapon's id. The player is left as he was.
    int roll() {
        const gun second = hands().slot2;
        hands().take_katana();  // A new gun then goes into the second slot.
        match().money = 300;
        tap(key::e);
        run(27);
        // After a bait or a prize the second slot still holds the old gun, so its id counts only
        // when neither of them has appeared.
        int outcome = count<prize>() > 0 ? a_prize : code_of(hands().slot2.id);
        if (count<meat_bait>() > 0) outcome = bait;
        game().remove_all<meat_bait>();
        hands().slot2 = second;
        hands().change_weapon_slot(weapon_slot::first);
        // Lets this roll finish, so that nothing of it is left to be counted in the next one.
        run(56);
        return outcome;
    }

    void expect_even_odds(const std::vector<int>& outcomes) {
        constexpr int each = 50;
        std::map<int, int> seen;
        // Six outcomes make 300 rolls and fifteen make 750, so 50 of each are expected and 28 to
        // 72 accepted, a little over three standard deviations. Looking up an outcome that never
        // came adds it with 0, which fails the range, so a larger map can only mean an unexpected
        // outcome.
        for (std::size_t rolls = 0; rolls < each * outcomes.size(); ++rolls) ++seen[roll()];
        for (const int outcome : outcomes) EXPECT_NEAR(seen[outcome], each, 22) << outcome;
        EXPECT_EQ(seen.size(), outcomes.size()) << "something else came out";
    }
};

TEST_F(fridge_test, costs_300_and_sells_nothing_while_it_is_open) {
    begin_at_the_fridge();
    buy_for(300);
    match().money = 300;
    run(30);
    use();
    EXPECT_EQ(times_heard(snd_buy), 1);
}

TEST_F(fridge_test, never_draws_what_is_locked_or_held) {
    begin_at_the_fridge();
    give({grenade_launcher, true});
    // roll() puts this gun back after each draw, so both guns stay held, and thus barred, through
    // all the rolls.
    hands().slot2 = {aug};
    expect_even_odds({bait, a_prize, 8, 11, 13, 18});
}

TEST_F(fridge_test, draws_fifteen_outcomes_evenly_once_all_is_unlocked) {
    boot();
    for (int bought = 0; bought < 7; ++bought) store("weaponry", numbered("weapon", bought), 1);
    begin_at_the_fridge();
    expect_even_odds({bait, a_prize, 7, 8, 10, 11, 12, 13, 16, 18, 22, 23, 24, 25, 26});
}

TEST_F(fridge_test, three_baits_in_a_row_and_three_prizes_earn_their_trophies) {
    begin_at_the_fridge();
    give({aug});
    int baits = 0;
    int longest_run = 0;
    int prizes = 0;
    for (int rolls = 0; rolls < 3000 && (longest_run < 3 || prizes < 3); ++rolls) {
        const int outcome = roll();
        // Baits must follow one another directly, so any other outcome starts the count again,
        // while prizes add up over the whole match.
        baits = outcome == bait ? baits + 1 : 0;
        longest_run = std::max(longest_run, baits);
        prizes += outcome == a_prize ? 1 : 0;
        ASSERT_EQ(earned(trophy_id::meaty_strike), longest_run >= 3);
        ASSERT_EQ(earned(trophy_id::hide_and_seek), prizes >= 3);
    }
    EXPECT_TRUE(earned(trophy_id::meaty_strike));
}

TEST_F(fridge_test, moves_to_another_place_after_a_prize_and_frees_the_old_one) {
    begin_at_the_fridge();
    for (int prizes = 0, rolls = 0; prizes < 2 && rolls < 200; ++rolls) {
        if (roll() == a_prize) ++prizes;
        ASSERT_EQ(one<fridge>().position, start) << "with no free place it stays";
    }
    EXPECT_EQ(count<fridge_place>(), 0);
    // Now there is somewhere to go: the next prize moves the fridge here, and the place at start
    // becomes free in exchange.
    place("fridge_place", on_floor(900));
    for (int rolls = 0; rolls < 100 && roll() != a_prize; ++rolls) ASSERT_EQ(one<fridge>().position, start);
    EXPECT_EQ(one<fridge>().position, on_floor(900));
    EXPECT_EQ(count<fridge_place>(), 1);
    EXPECT_EQ(one<fridge_place>().position, start);
}

TEST_F(fridge_test, gives_a_companion_one_of_three_guns_or_vanishes_once_in_sixteen) {
    begin(game_mode::survival, 1);
    place("fridge_place", start);
    place("fridge_place", on_floor(900));
    auto& box = *place("fridge", on_floor(500)).as<fridge>();
    run(8);
    const bot& companion = one<bot>();
    constexpr int vanished = 0;
    constexpr int rolls = 320;
    std::map<int, int> seen;
    for (int rolled = 0; rolled < rolls; ++rolled) {
        // Back to the pistol each time, so a roll that gave nothing would be tallied as a fifth
        // outcome and fail the size check.
        companion.mygun->arm_with(pistol);
        const vec2 before = box.position;
        box.open_for_companion();
        run(90);
        ++seen[box.position != before ? vanished : code_of(companion.mygun->weapon)];
    }
    // Of 320 rolls, 20 should vanish and each of the three guns should come 100 times, which adds
    // up to all 320.
    EXPECT_NEAR(seen[vanished], rolls / 16.0, 12);
    for (const weapon_id gift : {grenade_launcher, auto_shotgun, rpk}) {
        EXPECT_NEAR(seen[code_of(gift)], rolls * 5 / 16.0, 25) << code_of(gift);
    }
    EXPECT_EQ(seen.size(), 4) << "something else came out";
    EXPECT_EQ(match().money, 50) << "it is free";
}

TEST_F(fridge_test, reaching_for_a_bait_at_its_foot_buys_no_roll) {
    begin_at_the_fridge();
    place("meat_bait", start);
    run(60);
    match().money = 300;
    use();
    EXPECT_EQ(hands().throws.meat_peace, 2);
    EXPECT_EQ(match().money, 300);
    // With the bait picked up, the same key now reaches the fridge and pays for a roll.
    use();
    EXPECT_EQ(match().money, 0);
}

TEST_F(fridge_test, the_fridgenator_gives_one_loaded_gun_for_one_unit_of_stock) {
    stock(accessory_id::fridgenator, 1);
    store("weaponry", numbered("weapon", code_of(shop_weapon::dom)), 1);
    begin(game_mode::challenge);
    run(20);
    EXPECT_TRUE(hands().slot2.empty());
    EXPECT_EQ(stock(accessory_id::fridgenator), 1);

    const std::map<weapon_id, std::string_view> loads{
        {grenade_launcher, "6/12"}, {flamethrower, "300/900"}, {auto_shotgun, "10/60"},
        {rpk, "150/300"},           {aug, "30/300"},           {db_shotgun, "2/50"}};
    for (int matches = 0; matches < 40; ++matches) {
        stock(accessory_id::fridgenator, 2);
        begin();
        run(20);
        // Has to stop the test here, because at() below throws for a gun that is not in the map.
        ASSERT_TRUE(loads.contains(hands().slot2.id)) << hands().slot2.code();
        EXPECT_TRUE(shows(loads.at(hands().slot2.id)));
        EXPECT_EQ(stock(accessory_id::fridgenator), 1);
        EXPECT_EQ(count<accessory_fridge>(), 0);
    }
}

}  // namespace
}  // namespace gravewick
