/*
 * Does arithmetic on angles, vectors and boxes. Angles pass through wrap_degrees, and rotated
 * multiplies by the unit vector that heading returns. Because y grows downward, the sine changes
 * sign on the way from degrees to a vector and back.
 */
#include "engine/geometry.h"

#include <utility>

namespace engine {

double wrap_degrees(double degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const double wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-20 rounds to exactly 360 here, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

// From 350 to 10: -340 + 180 = -160 wraps to 200, and less 180 that is a turn of 20.
double turn_between(double from, double to) { return wrap_degrees(to - from + 180) - 180; }

vec2 heading(double direction, double length) {
    direction = wrap_degrees(direction);
    if (direction == 0) return {length, 0};
    if (direction == 90) return {0, -length};
    if (direction == 180) return {-length, 0};
    if (direction == 270) return {0, length};
    return {std::cos(radians(direction)) * length, -std::sin(radians(direction)) * length};
}

double direction_to(vec2 from, vec2 to) {
    const vec2 way = to - from;
    if (way.y == 0) return way.x < 0 ? 180 : 0;
    if (way.x == 0) return way.y < 0 ? 90 : 270;
    return wrap_degrees(std::atan2(-way.y, way.x) * 180 / std::numbers::pi);
}

vec2 rotated(vec2 v, double degrees) {
    const vec2 axis = heading(degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

double distance(const rect& a, const rect& b) {
    return length(
        {std::max({0.0, a.left - b.right, b.left - a.right}), std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

bool crosses(vec2 a, vec2 b, const rect& box) {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double run, double low, double high) {
        // A line parallel to this axis would divide by zero; it has to lie strictly between the
        // two sides, so one along the border misses.
        if (run == 0) return start > low && start < high;
        const auto [first, last] = std::minmax({(low - start) / run, (high - start) / run});
        enter = std::max(enter, first);
        leave = std::min(leave, last);
        return enter < leave;
    };
    return clip(a.x, b.x - a.x, box.left, box.right) && clip(a.y, b.y - a.y, box.top, box.bottom);
}

}  // namespace engine
