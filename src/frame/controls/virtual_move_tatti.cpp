/*
 * Turns the pull on the move stick into a walk_input, which read_walk_input() picks up from way.
 * While the aim stick gives no direction, the pull also sets the player's facing and levels the
 * gun.
 */
#include "frame/controls/virtual_move_tatti.h"

#include "baked/hud.h"
#include "frame/controls/virtual_tatti.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr stick_geometry geometry{
    .fixed_place = {60, view_size.y - 50},
    .claim_zone = {0, view_centre.y, stick_divide, view_size.y},
    .free_box = {-90, -90, 90, 90},
    .held_box = {-240, -240, 180, 240},
};
constexpr double jump_pull = 30;
constexpr double walk_pull = 3;
constexpr double leap_pull = 4;

walk_input move_way(vec2 pull) {
    // A jump needs more sideways pull before it also moves: (3.5, -10) walks right, (3.5, -31)
    // jumps straight up and (5, -31) jumps to the right.
    const bool jump = -pull.y > jump_pull || (-pull.y == jump_pull && std::abs(pull.x) > leap_pull);
    const double sideways = jump ? leap_pull : walk_pull;
    return {.left = pull.x<-sideways, .right = pull.x> sideways, .jump = jump};
}

}  // namespace

virtual_move_tatti::virtual_move_tatti() : touch_stick(spr_move_stick, geometry) {}

void virtual_move_tatti::on_input() {
    const std::optional<vec2> pull = check_mouse();
    mouse_in_tatti = pull.has_value();
    // Without a finger way is cleared, or he would keep walking.
    way = pull ? move_way(*pull) : walk_input{};
    if (!pull || !one<virtual_tatti>().check_dir) return;
    one<player>().face(pull->x > 0);
    one<handgun>().angle = pull->x > 0 ? 0 : 180;
}

}  // namespace gravewick
