#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/reading.h"
#include "bake/art/sprite.h"

namespace bake {

/// One picture of a place: a prop, a material or an edge strip.
struct tile {
    std::string place{};
    std::string sprite_name{};
    fs::path file{};
    vec2 size{};  ///< In room pixels, rounded to whole texels.
    double resolution = default_resolution;
    double overhang = 0;
    repetition repeats{};  ///< Found out by the rooms that use it.
};

struct place {
    std::string name{};
    std::map<int, tile> tiles{};  ///< By their ids in the tileset.

    /// By the stem of its file; null when there is none.
    tile* find(const std::string& stem);
};

/// Tiled's list of custom properties as an object.
json properties_of(const json& owner);

/// Every place below the `rooms` folder.
std::vector<place> load_places(const fs::path& folder);

source source_of(const tile& picture);

}  // namespace bake
