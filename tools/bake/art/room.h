#pragma once

#include <string>
#include <vector>

#include "bake/art/place.h"

namespace bake {

/// An `engine::room_layout` while it is being made.
struct room {
    struct piece {
        std::string sprite{};
        vec2 position{};
        rect area{};
        vec2 tile{};
        vec2 scale{1, 1};
        double angle = 0;
        tint colouring{};
        bool additive = false;
    };

    struct layer {
        int depth = 0;
        vec2 parallax{1, 1};
        std::vector<piece> pieces{};
    };

    struct property {
        std::string name;
        std::string text;
        double number;
    };

    struct instance {
        std::string kind{};
        rect box{};  ///< Without a size for a point.
        std::vector<property> properties{};
    };

    std::string name{};
    fs::path file{};
    vec2 size{};
    colour background = engine::colours::black;
    std::vector<std::string> atlases{};
    std::vector<layer> layers{};
    std::vector<instance> instances{};
};

/// Reads a Tiled map, and notes in `places` which of their pictures it repeats. `kinds` is the content of kinds.json.
room load_room(const fs::path& file, const json& kinds, std::vector<place>& places);

}  // namespace bake
