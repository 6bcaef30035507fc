#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Points, boxes and angles. Y grows downward; angles are degrees, counter-clockwise from the right.
namespace engine {

struct vec2 {
    double x = 0;
    double y = 0;

    constexpr vec2 operator+(vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr vec2 operator-(vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr vec2& operator+=(vec2 other) { return *this = *this + other; }
    constexpr vec2& operator-=(vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const vec2&) const = default;
};

/// The same factor on both axes.
constexpr vec2 uniform(double factor) { return {factor, factor}; }

struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr rect at(vec2 corner, vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    /// The box that reaches `reach` to each side of `centre`.
    static constexpr rect around(vec2 centre, vec2 reach) { return at(centre - reach, reach * 2); }
    static constexpr rect spanning(vec2 a, vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr vec2 size() const { return {width(), height()}; }
    constexpr vec2 top_left() const { return {left, top}; }
    constexpr vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr rect moved(vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    /// The border counts as inside.
    constexpr bool contains(vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    /// The border counts as outside, as it does for every button.
    constexpr bool encloses(vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }

    /// Boxes that merely touch do not overlap, even after rounding errors: a walker stands on a floor, not in it.
    constexpr bool overlaps(const rect& other) const {
        constexpr double slack = 1e-7;
        return left < other.right - slack && other.left < right - slack && top < other.bottom - slack &&
               other.top < bottom - slack;
    }

    constexpr bool operator==(const rect&) const = default;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Brings a direction into [0, 360).
double wrap_degrees(double degrees);

/// The short way from `from` to `to`, in [-180, 180).
double turn_between(double from, double to);

/// The vector of that length and direction. Exact along the axes.
vec2 heading(double direction, double length = 1);

/// 0 when both points are the same.
double direction_to(vec2 from, vec2 to);

vec2 rotated(vec2 v, double degrees);

inline double length(vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(vec2 a, vec2 b) { return length(b - a); }

/// The gap between two boxes; 0 when they touch or overlap.
double distance(const rect& a, const rect& b);
inline double distance(const rect& box, vec2 point) { return distance(box, rect::at(point, {})); }

/// Whether the straight line from `a` to `b` passes through the box.
bool crosses(vec2 a, vec2 b, const rect& box);

}  // namespace engine
