/*
 * Shows one of the arrows beside the ring of map cards and turns a tap or a push of the stick into
 * a request to the carousel. The screen half it is placed on decides the direction, and the fade
 * decides when it listens.
 */
#include "frontend/menus/button_next.h"

#include "baked/map_cards.h"
#include "frame/feedback.h"
#include "frontend/menus/menu_rules.h"
#include "frontend/menus/select_map.h"

namespace gravewick {
namespace {

constexpr double fade_rate = 0.05;
constexpr double stick_threshold = 0.7;

/// The frames of `spr_button_next`.
enum arrow_frame { up, down };

}  // namespace

void button_next::on_create() {
    sprite = spr_button_next;
    frame_speed = 0;
    side = position.x < view_centre.x ? -1 : 1;
    scale.x = side;
}

void button_next::step() {
    alpha = approach(alpha, menu_covered(game()) ? 0 : 1, fade_rate);

    const gamepad& pad = game().console_pad();
    const pointer_state finger = pointer();
    // The arrow stays drawn as pressed until the finger is up and the stick rounds to zero.
    if (!finger.held && rounded(pad.left_stick.x) == 0) frame = up;
    if (finger.released) play_vibration(game(), haptic::pulse);

    auto& carousel = one<select_map>();
    const bool pushed = tatti_change.across(pad, stick_threshold) == side;
    // Input counts at full opacity only, which takes 20 steps of 0.05 from zero.
    if ((pushed || finger.pressed_in(box())) && !paused() && at_least(alpha, 1) && carousel.in_place()) {
        frame = down;
        carousel.turn_soon(side);
    }
}

}  // namespace gravewick
