/*
 * Reads the aim stick, and with it the pause corner. on_input() sets the facing, the gun's angle
 * and the two flags check_dir and cannshoot from the pull. Off touch devices check_mouse() finds
 * no finger, and draw() calls pc_shoot() instead, so mouse and gamepad aiming hang on this object
 * being drawn.
 */
#include "frame/controls/virtual_tatti.h"

#include "baked/hud.h"
#include "frame/controls/dead_buttons.h"
#include "frame/controls/pc_shoot.h"
#include "play/aiming.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr stick_geometry geometry{
    .fixed_place = view_size - vec2{60, 50},
    .claim_zone = {stick_divide, view_centre.y, view_size.x, view_size.y},
    .free_box = {-55, -55, 55, 55},
    .held_box = {-175, -205, 205, 205},
};
constexpr rect pause_corner{view_size.x - 42, -1, view_size.x + 1, 42};
constexpr double trigger_pull = 10;  ///< Beyond the stick's base, which its mask is drawn to.

}  // namespace

virtual_tatti::virtual_tatti() : touch_stick(spr_aim_stick, geometry) {}

void virtual_tatti::watch_pause_corner() {
    if (on(platform_kind::desktop) || paused() || exists<dead_buttons>()) return;
    if (input().pointer().pressed_in(pause_corner)) signals().ask = true;
}

void virtual_tatti::on_input() {
    watch_pause_corner();
    auto& hands = one<handgun>();
    const std::optional<vec2> pull = check_mouse();
    // The exchange makes release() run once, when the hold ends. A pause empties the pull as well
    // and so counts as letting go.
    if (!pull && std::exchange(mouse_in_tatti, false)) hands.throws.release();

    // A pull straight up or down has no side, so it leaves facing and angle alone and does not
    // shoot.
    check_dir = !pull || pull->x == 0;
    cannshoot = !check_dir && distance(sprite->mask, *pull) > trigger_pull;
    if (check_dir) return;
    mouse_in_tatti = true;
    // He is turned before facing_right() is read for the angle, the reverse of the order in
    // aim_with_mouse().
    one<player>().face(pull->x > 0);
    hands.angle = kept_in_front(direction_to({}, *pull), hands.facing_right());
}

void virtual_tatti::end_step() {
    touch_stick::end_step();
    // Must follow the base class, which has just put the stick at its screen place.
    if (on(platform_kind::desktop)) position = one<handgun>().position;
}

void virtual_tatti::draw(canvas& canvas) {
    if (!on(platform_kind::touch)) return pc_shoot(game());
    touch_stick::draw(canvas);
    canvas.sprite(spr_virtual_pause, 0, on_screen({2, 2}));
}

}  // namespace gravewick
