#include "support/match_test.h"
#include "world/terrain.h"
#include "world/waves/door.h"

namespace gravewick {
namespace {

/// The awkward spots of terrain that the maps are full of.
class footing : public match_test {};

TEST_F(footing, whoever_pushes_at_the_corner_of_a_ledge_gets_onto_it) {
    begin();
    const rect ledge = place("solid", {700, floor_y - 96}, {200, 32}).box();
    hero().place_at({ledge.left - walker_body.right, ledge.top - walker_body.bottom});
    zombie& follower = add_zombie(0);
    follower.place_at({ledge.right - follower.body->left, hero().position.y});
    input.set_key(key::d, true);
    run(8);
    EXPECT_GT(hero().position.x, ledge.left + 10);
    EXPECT_LT(follower.position.x, ledge.right + 4);
}

TEST_F(footing, a_zombie_climbs_a_step_under_a_low_ceiling) {
    begin();
    place("climb_solid", {700, floor_y - 32}, {32, 32});
    place("climb_solid", {700, floor_y - 128}, {96, 32});
    const zombie& climber = add_zombie(200);
    EXPECT_TRUE(run_until([&] { return climber.position.x < 690; }));
}

TEST_F(footing, nobody_sees_through_the_seam_between_two_blocks) {
    begin();
    place("solid", {700, floor_y - 64}, {32, 32});
    place("solid", {700, floor_y - 32}, {32, 32});
    EXPECT_TRUE(game().line_meets<solid>(on_floor(0), on_floor(200)));
}

TEST_F(footing, a_door_that_is_rolling_up_lets_nobody_sink_into_the_floor) {
    begin();
    // Its top lies in another cell of the fixture index than the floor does, so it is found first.
    const rect sill = place("solid", {640, 384}, {128, 32}).box();
    auto& gate = game().create<door>({672, sill.top - 32});
    gate.is_solid = false;
    hero().place_at({688, sill.top - walker_body.bottom - 3});
    hero().set_vspeed(8);
    run(3);
    EXPECT_EQ(hero().box().bottom, sill.top);
}

}  // namespace
}  // namespace gravewick
