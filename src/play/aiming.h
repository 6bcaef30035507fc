#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace gravewick {

inline bool points_left(double angle) { return angle > 90 && angle < 270; }

/// A gun never points back over the shoulder; straight up and straight down are allowed either way.
inline double kept_in_front(double angle, bool facing_right) {
    if (!facing_right) return std::clamp(angle, 90.0, 270.0);
    if (angle > 90 && angle < 180) return 90;
    return angle > 180 && angle < 270 ? 270 : angle;
}

/// One frame of swinging round to `wanted`: half of the way, the short way, and all of it once it is close.
inline double swung_toward(double angle, double wanted) {
    constexpr double close_enough = 10;
    const double excess = engine::turn_between(wanted, angle);
    return std::abs(excess) < close_enough ? wanted : engine::wrap_degrees(angle - excess / 2);
}

}  // namespace gravewick
