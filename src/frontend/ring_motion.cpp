/*
 * Turns a drag into the offsets, scales and steps of a carousel. While the pointer is held,
 * `drag_to` works them out from the pull since the last step; after `let_go`, `settle` brings them
 * back frame by frame. `is_tap` must be asked before `let_go`, which clears the flag that it
 * reads.
 */
#include "frontend/ring_motion.h"

#include <cmath>

#include "engine/numbers.h"

namespace gravewick {
namespace {

using namespace engine;

constexpr double pixels_per_scale = 200;
constexpr double dragged_alpha = 0.7;
constexpr vec2 tap_slack{10, 10};
constexpr int tap_frames = 5;

}  // namespace

void ring_motion::grab(vec2 finger) {
    muse_can_change = true;
    muse = pressed_at_ = finger;
    timer = 0;
}

int ring_motion::drag_to(vec2 finger) {
    const double pull = (finger - muse).*measures_.axis;
    // A pull of 40 gives 0.2: the previous entry grows to 0.9, the next shrinks to 0.5 and the
    // current one to 0.8.
    const double growth = pull / pixels_per_scale;
    ++timer;
    cur_x = pull;
    prev_x = measures_.drag_spacing - pull;
    next_x = measures_.drag_spacing + pull;
    prev_scale = neighbour_scale + growth;
    next_scale = neighbour_scale - growth;
    cur_alpha = dragged_alpha - std::abs(growth);
    cur_scale = 1 - std::abs(growth);
    if (std::abs(pull) <= measures_.step_distance) return 0;

    // The next pull counts from here, so a long drag can make several steps.
    muse = finger;
    return pull > 0 ? -1 : 1;
}

/// Measured from the press itself, so that a quick flick to the next entry does not also choose it.
bool ring_motion::is_tap(vec2 finger) const {
    return muse_can_change && timer < tap_frames && rect::around(pressed_at_, tap_slack).encloses(finger);
}

void ring_motion::settle() {
    if (muse_can_change) return;
    cur_alpha = cur_scale = 1;
    prev_scale = next_scale = neighbour_scale;
    // Halves the distance left in each frame: 40, 20, 10.
    cur_x = rounded(cur_x / 2);
    prev_x = rounded((prev_x + measures_.rest_spacing) / 2);
    next_x = rounded((next_x + measures_.rest_spacing) / 2);
}

}  // namespace gravewick
