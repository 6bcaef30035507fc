#pragma once

#include <vector>

#include "bake/art/room.h"
#include "bake/art/sprite.h"

namespace bake {

/// All the pictures and rooms of an asset folder: read and checked against each other, but not yet drawn.
struct library {
    explicit library(const fs::path& assets);

    std::vector<source> sources;
    std::vector<room> rooms;
};

}  // namespace bake
