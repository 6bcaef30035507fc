#pragma once

#include <cmath>

#include "engine/input.h"

namespace gravewick {

/// Turns the left stick and the d-pad into single steps along one axis: one for each press, and one for each push of
/// the stick away from its centre. Poll it once a frame.
class stick_latch {
public:
    /// -1 for left, 1 for right, otherwise 0.
    int across(const engine::gamepad& pad, double threshold = 0.5) {
        return step(pad, pad.left_stick.x, threshold, engine::pad_button::left, engine::pad_button::right);
    }
    /// -1 for up, 1 for down, otherwise 0.
    int down(const engine::gamepad& pad, double threshold = 0.5) {
        return step(pad, pad.left_stick.y, threshold, engine::pad_button::up, engine::pad_button::down);
    }

    /// Ignores the stick until it has been back at its centre.
    void hold() { tatti_can = false; }

private:
    int step(const engine::gamepad& pad, double axis, double threshold, engine::pad_button less,
             engine::pad_button more) {
        constexpr double centre_zone = 0.5;
        if (std::abs(axis) <= centre_zone) tatti_can = true;
        if (tatti_can && std::abs(axis) > threshold) {
            hold();
            return axis < 0 ? -1 : 1;
        }
        return static_cast<int>(pad.pressed(more)) - static_cast<int>(pad.pressed(less));
    }

    bool tatti_can = true;  ///< The stick may step.
};

}  // namespace gravewick
