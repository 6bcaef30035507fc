#pragma once

#include <cmath>

#include "engine/geometry.h"

namespace bake {

/// A place, turn and size, given by where it puts the two axes and the origin. `a * b` is `b` as seen inside `a`.
struct affine {
    engine::vec2 x_axis{1, 0};
    engine::vec2 y_axis{0, 1};
    engine::vec2 origin{};

    static affine shift(engine::vec2 by) { return {.origin = by}; }
    static affine scale(engine::vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    /// Counter-clockwise on the screen.
    static affine turn(double degrees) {
        const double sine = std::sin(engine::radians(degrees));
        const double cosine = std::cos(engine::radians(degrees));
        return {{cosine, -sine}, {sine, cosine}};
    }
    static affine placing(engine::vec2 at, double degrees, engine::vec2 size) {
        return shift(at) * turn(degrees) * scale(size);
    }

    engine::vec2 along(engine::vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    engine::vec2 operator()(engine::vec2 point) const { return origin + along(point); }
    affine operator*(const affine& inner) const {
        return {along(inner.x_axis), along(inner.y_axis), (*this)(inner.origin)};
    }

    /// The upright box around the transformed one.
    engine::rect around(const engine::rect& box) const {
        const engine::vec2 across = x_axis * box.width();
        const engine::vec2 down = y_axis * box.height();
        const engine::vec2 size{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
        return engine::rect::around((*this)(box.centre()), size / 2);
    }

    double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    /// Whether it squeezes everything into a line or a point, and so has no inverse.
    bool flat() const { return std::abs(determinant()) < 1e-6; }
    affine inverse() const {
        const affine back{engine::vec2{y_axis.y, -x_axis.y} / determinant(),
                          engine::vec2{-y_axis.x, x_axis.x} / determinant()};
        return back * shift(origin * -1);
    }
};

/// The box around both. An empty box counts for nothing.
inline engine::rect united(const engine::rect& a, const engine::rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline bool is_whole(double value) { return std::abs(value - std::round(value)) < 1e-6; }

}  // namespace bake
