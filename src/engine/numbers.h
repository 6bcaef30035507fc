#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Counters that move in steps such as 0.05 gather rounding errors; compared within this, twenty such steps are 1.
inline constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double limit) { return value >= limit - tolerance; }
constexpr bool at_most(double value, double limit) { return value <= limit + tolerance; }
constexpr bool above(double value, double limit) { return !at_most(value, limit); }
constexpr bool below(double value, double limit) { return !at_least(value, limit); }
constexpr bool about(double value, double other) { return at_least(value, other) && at_most(value, other); }

/// The nearest whole number. Ties go to the even one, so that easing by halves comes to rest.
inline int rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

/// An index brought into [0, count), going round at both ends.
constexpr int wrapped(int index, int count) { return (index % count + count) % count; }

/// The nearest multiple of `grid`.
inline double snapped(double value, double grid) { return std::nearbyint(value / grid) * grid; }

/// `value` moved toward `goal` by at most `step`.
constexpr double approach(double value, double goal, double step) {
    return at_most(std::max(goal - value, value - goal), step) ? goal : value + (goal > value ? step : -step);
}

}  // namespace engine
