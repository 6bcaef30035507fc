#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace platform {

/// What two areas have in common; its sides cross when they do not meet.
inline engine::rect common_part(const engine::rect& a, const engine::rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// Of an area that may be empty, so that its sides cross.
inline double pixels_in(const engine::rect& area) { return std::max(area.width(), 0.0) * std::max(area.height(), 0.0); }

}  // namespace platform
