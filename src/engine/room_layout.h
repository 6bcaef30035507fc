#pragma once

#include <span>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/colour.h"
#include "engine/geometry.h"

/// A room as its designer laid it out. The bake writes one constant for each Tiled map.
namespace engine {

/// A prop, or a surface covered with a repeating picture.
struct scenery_piece {
    sprite_id sprite{};
    int frame = 0;
    vec2 position{};  ///< Of the sprite's origin; for a surface, of any one of its tiles.
    rect area{};      ///< What the piece covers. A surface is cut off here.
    vec2 tile{};      ///< The distance at which a surface repeats; zero for a prop.
    vec2 scale{1, 1};
    double angle = 0;
    colour tint = colours::white;
    double alpha = 1;
    blend_mode blend = blend_mode::normal;
};

/// Pictures that take no part in play, drawn in order at one depth.
struct scenery_layer {
    int depth = 0;
    /// A piece shows at its position less the view's corner times this: 1 scrolls with the room, 0 stands still.
    vec2 parallax{1, 1};
    std::span<const scenery_piece> pieces{};
};

struct placement_property {
    std::string_view name;
    std::string_view text;  ///< The value as written; "1" or "0" for a tick box.
    double number;          ///< 0 when the value is no number.
};

/// One instance to create when the room is entered.
struct placement {
    std::string_view kind{};
    vec2 position{};  ///< The top-left corner of a rectangle, the origin of anything else.
    vec2 size{};      ///< Of a rectangle; zero otherwise.
    std::span<const placement_property> properties{};

    constexpr const placement_property* find(std::string_view name) const {
        for (const placement_property& property : properties) {
            if (property.name == name) return &property;
        }
        return nullptr;
    }
    constexpr double number(std::string_view name, double fallback = 0) const {
        const placement_property* property = find(name);
        return property ? property->number : fallback;
    }
    constexpr std::string_view text(std::string_view name) const {
        const placement_property* property = find(name);
        return property ? property->text : std::string_view{};
    }
};

struct room_layout {
    std::string_view name{};
    vec2 size{};
    colour background = colours::black;
    std::span<const std::string_view> atlases{};  ///< The groups of pictures to have at hand in this room.
    std::span<const scenery_layer> scenery{};
    std::span<const placement> placements{};  ///< In creation order.
};

using room_id = asset_id<room_layout>;

}  // namespace engine
