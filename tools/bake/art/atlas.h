#pragma once

#include <optional>
#include <vector>

#include "bake/art/sprite.h"

namespace bake {

struct atlas {
    /// Where a frame's top-left texel lies.
    struct slot {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<image> pages;
    std::vector<std::vector<std::optional<slot>>> slots;  ///< By sprite and frame. An empty frame has none.
};

/// Packs the frames into as few pages as it can, equal frames once. Each is ringed by the texels that a linear filter
/// should find beyond its edge: those of the opposite edge if it repeats, otherwise those of the edge itself.
atlas pack(const std::vector<sprite>& sprites);

}  // namespace bake
