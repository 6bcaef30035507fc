/*
 * Follows turrets, barricades and mines from the stored stock through the inventory into the hand
 * and onto the floor. The fixture adds two steps to the arena: picking a cell of the open
 * inventory in the running platform's way, and bringing one item into the hand in a new match.
 * Stock is written before the match begins, and a carried item stays `moving` until the use prompt
 * is answered. The tests then read rounds, health and positions after set numbers of frames.
 */
#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/controls/inventory.h"
#include "play/arsenal_test.h"
#include "play/deployables/barricade.h"
#include "play/deployables/landmine.h"
#include "play/deployables/turret.h"
#include "play/projectiles/grenade.h"

namespace gravewick {
namespace {

class defences : public arsenal_test {
protected:
    /// The cells run down the left column and then down the right one.
    void pick_cell(int cell) {
        // Three rows to a column: cell 4 is column 1, row 1. A pointer clicks it at {280, 169};
        // the pad goes right, down, A, which counts on the selection starting at cell 0.
        const int column = cell / 3;
        const int row = cell % 3;
        if (!game().on(platform_kind::console)) {
            click({154 + 86.0 * column + 40, 110 + 39.0 * row + 20});
            return run();
        }
        if (column == 1) tap(pad_button::right);
        for (int moved = 0; moved < row; ++moved) tap(pad_button::down);
        tap(pad_button::a);
    }

    // Starts a match with a single unit in stock and returns the item while it is still in the
    // hand. The reference is good only until the match removes the object.
    template <class Defence>
    Defence& carry(accessory_id item) {
        stock(item, 1);
        begin();
        open_inventory();
        // The codes run in the order of the cells, so the distance from turret1 is the cell:
        // turret3 gives 2.
        pick_cell(code_of(item) - code_of(accessory_id::turret1));
        aim_at(on_floor(200));
        run();
        return one<Defence>();
    }
};

TEST_F(defences, every_cell_deploys_its_item_for_one_unit_on_every_platform) {
    const std::array<sprite_id, 6> looks{spr_turret1, spr_turret2,   spr_turret3,
                                         spr_turret4, spr_barricade, spr_landmine};
    for (const platform_kind platform : every_platform) {
        for (int cell = 0; cell < 6; ++cell) {
            SCOPED_TRACE(testing::Message() << code_of(platform) << " cell " << cell);
            const accessory_id item{3 + cell};
            stock(item, 7);
            begin(platform, game_mode::challenge);
            open_inventory();
            EXPECT_TRUE(game().paused());
            EXPECT_THAT(texts(), Contains("7"));
            pick_cell(cell);
            run(10);
            EXPECT_FALSE(game().paused());
            // The unit is charged when the cell is picked; setting the item down must not charge
            // it a second time.
            EXPECT_EQ(stock(item), 6);
            // The click or button that picks a cell must not go on to fire the pistol.
            EXPECT_EQ(magazine(), 7);

            const carried_object* held = game().first<deployable>();
            // A landmine is no `deployable`, so the first search finds nothing for the last cell.
            if (!held) held = &one<landmine>();
            EXPECT_EQ(held->sprite, looks.at(cell));
            EXPECT_TRUE(held->moving);
            use();
            run(60);
            EXPECT_FALSE(held->moving);
            const vec2 resting = held->position;
            EXPECT_NEAR(held->box().bottom, floor_y, 1);
            // Exact equality after three more frames shows that the item has stopped, not merely
            // slowed down.
            run(3);
            EXPECT_EQ(held->position, resting);
            EXPECT_EQ(stock(item), 6);
        }
    }
}

TEST_F(defences, an_empty_cell_or_the_way_out_only_closes_the_inventory) {
    for (const platform_kind platform : every_platform) {
        SCOPED_TRACE(code_of(platform));
        begin(platform);
        open_inventory();
        pick_cell(4);
        run(3);
        EXPECT_EQ(count<inventory>() + count<barricade>(), 0);
        pause_for(5);
        run(3);
        EXPECT_FALSE(game().paused());
        EXPECT_FALSE(hands().katana_in_use()) << "the pad's B is not passed on to the match";

        // A dead player cannot open the inventory at all.
        hero().hp = 0;
        open_inventory();
        EXPECT_EQ(count<inventory>(), 0);
    }
}

TEST_F(defences, turrets_fire_by_their_level_and_only_within_range) {
    // Level, rounds, frames between shots, damage of a shot.
    const std::tuple<int, int, int, double> levels[]{{1, 500, 9, 3}, {2, 750, 6, 3}, {3, 1000, 3, 3}, {4, 500, 30, 8}};
    for (const auto& [level, rounds, period, damage] : levels) {
        SCOPED_TRACE(level);
        begin();
        // 130 from the turret, which is out of range; the later move to 200 leaves 100 between
        // them.
        zombie& dummy = add_dummy(230);
        const auto& sentry = game().create<turret>(on_floor(100), level);
        run(60);
        EXPECT_EQ(sentry.bullets, rounds);
        EXPECT_TRUE(shows("lvl " + std::to_string(level) + "#" + std::to_string(rounds)));

        dummy.place_at(on_floor(200));
        run(30);
        const int left = sentry.bullets;
        const double hp = dummy.hp;
        // 90 frames hold a whole number of every period, so the counts are exact: level 1 fires 90
        // / 9 = 10 rounds for 30 damage, level 4 fires 3 for 24.
        run(90);
        EXPECT_EQ(left - sentry.bullets, 90 / period);
        EXPECT_EQ(hp - dummy.hp, damage * 90 / period);
        const int before_pause = sentry.bullets;
        pause_for(90);
        EXPECT_NEAR(sentry.bullets, before_pause, 1);
    }
}

TEST_F(defences, a_turret_keeps_its_rounds_when_moved_and_goes_with_the_last) {
    turret& sentry = carry<turret>(accessory_id::turret3);
    add_dummy(100);
    run(20);
    EXPECT_EQ(sentry.bullets, 1000) << "it does not fire from the hand";
    use();
    run(20);
    // The same prompt takes a standing turret up again.
    use();
    ASSERT_TRUE(sentry.moving);
    EXPECT_LT(sentry.bullets, 1000);
    // At one shot in 3 frames, five rounds are gone within the 20 frames below, and the turret
    // with them. `sentry` must not be touched after that.
    sentry.bullets = 5;
    use();
    run(20);
    EXPECT_EQ(count<turret>(), 0);
}

TEST_F(defences, nothing_is_set_down_in_a_wall_or_on_a_jump_pad) {
    for (const accessory_id item : {accessory_id::turret1, accessory_id::barricade}) {
        for (const bool walled : {true, false}) {
            const deployable& held = carry<deployable>(item);
            instance& hindrance = walled ? place("solid", {start.x + 20, 64}, {32, floor_y - 64})
                                         : place("jumper", {start.x + 24, floor_y - 4});
            match().money = 0;
            run(2);
            if (walled) {
                // In a wall the barricade still shows its prompt and the turret does not, yet
                // neither can be set down there.
                EXPECT_EQ(shows("to place"), item == accessory_id::barricade);
            }
            use();
            EXPECT_TRUE(held.moving);
            hindrance.remove();
            use();
            EXPECT_FALSE(held.moving);
        }
    }
}

TEST_F(defences, a_barricade_holds_a_crowd_for_a_while_and_the_doctor_hardly_at_all) {
    for (const zombie_type type : {zombie_type::civilian, zombie_type::doctor}) {
        begin();
        place("barricade", on_floor(60));
        for (int made = 0; made < (type == zombie_type::doctor ? 1 : 5); ++made) add_zombie(90 + 3 * made, type);
        // The limit lies above the 600 allowed below, so a barricade that lasts too long is still
        // measured.
        const int held = frames_until([&] { return count<barricade>() == 0; }, 1000);
        EXPECT_GE(held, type == zombie_type::doctor ? 5 : 385);
        EXPECT_LE(held, type == zombie_type::doctor ? 20 : 600);
        // Nobody may have slipped past while the barricade stood at 60.
        for (const zombie& each : game().all<zombie>()) EXPECT_GT(each.position.x, start.x + 60);
    }
}

TEST_F(defences, a_mine_waits_for_a_zombie_and_blows_a_second_later) {
    stock(accessory_id::landmine, 1);
    begin();
    tap(key::g);
    tap(key::g);
    EXPECT_EQ(stock(accessory_id::landmine), 0);
    // With no zombie about, the mine must outlast more than three seconds.
    run(100);
    ASSERT_EQ(count<landmine>(), 1);

    // Far enough from the mine for his health to stay at 10 when it blows.
    hero().place_at(on_floor(-100));
    const zombie& dummy = add_dummy(0);
    EXPECT_EQ(frames_until([&] { return count<landmine>() == 0; }), 31);
    run(15);
    EXPECT_EQ(dummy.hp, 995);
    EXPECT_EQ(hero().hp, 10);
}

}  // namespace
}  // namespace gravewick
