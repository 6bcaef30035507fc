#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/geometry.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// A convex polygon of at most eight corners, in order round its edge.
struct polygon {
    std::array<SDL_Vertex, 8> corners{};
    std::size_t count = 0;

    std::span<const SDL_Vertex> shown() const { return std::span(corners).first(count); }
};

/// The part of a quad that lies in an upright area, with its colours and texture coordinates carried along its edges:
/// each side of the area that it crosses adds at most one corner. Empty when they do not meet.
polygon cut_to(const engine::rect& area, const std::array<SDL_Vertex, 4>& quad);

}  // namespace platform
