#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/art/svg.h"

namespace bake {

/// One part, placed. Every picture comes down to a list of these.
struct stamp {
    const part* drawing = nullptr;
    affine place{};
    tint colouring{};
    std::vector<std::string> labels{};  ///< The bones and tags that it belongs to.
    bool cuts = false;                  ///< Rubs out what lies under it instead of showing.

    /// The stamps of a translucent layer fade as one picture, so that they do not shine through each other.
    int layer = 0;
    double layer_alpha = 1;
};

/// The trimmed picture, with that many texels to a room pixel.
image print(std::span<const stamp> stamps, double resolution);

}  // namespace bake
