#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace platform {

/// The largest place for a view in the middle of a screen, on whole pixels.
struct letterbox {
    static letterbox fit(engine::vec2 view, engine::vec2 screen) {
        constexpr double slack = 1e-6;
        const double zoom = std::min(screen.x / view.x, screen.y / view.y);
        const engine::vec2 size{std::floor(view.x * zoom + slack), std::floor(view.y * zoom + slack)};
        const engine::vec2 corner{std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)};
        return {engine::rect::at(corner, size), zoom};
    }

    engine::vec2 to_view(engine::vec2 pixel) const { return (pixel - area.top_left()) / zoom; }

    engine::rect area{};
    double zoom = 1;  ///< Screen pixels per room pixel.
};

}  // namespace platform
