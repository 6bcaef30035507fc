#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

/// Where the edge strips of terrain go.
namespace bake {

struct edge {
    std::string_view suffix;  ///< Of its strip's file name.
    engine::vec2 outward;

    constexpr bool level() const { return outward.y != 0; }
};

/// In drawing order: what is walked on lies uppermost.
inline constexpr std::array edges{edge{"_left", {-1, 0}}, edge{"_right", {1, 0}}, edge{"_bottom", {0, 1}},
                                  edge{"_top", {0, -1}}};

/// The band along the inside of one edge of a box.
engine::rect band_inside(engine::rect box, const edge& side, double thickness);

/// The slices of `box` whose edge lies in the open, untouched by any of the terrain.
std::vector<engine::rect> exposed_slices(const engine::rect& box, const edge& side,
                                         std::span<const engine::rect> terrain);

}  // namespace bake
