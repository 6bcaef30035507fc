#pragma once

#include "bake/art/cache.h"
#include "bake/art/room.h"

namespace bake {

struct room_shot {
    rect area{};      ///< The whole room, if it is empty.
    double zoom = 0;  ///< Whatever fits a screen, if it is 0.
    bool markers = false;
    bool underlay = false;  ///< Only what the map editor cannot draw for itself: the materials that stay in place.
};

/// The room's scenery as the game would draw it. An area larger than the view shows each parallax layer stretched, so
/// that every spot has roughly the backdrop that a player there would see.
image room_picture(const room& layout, const std::vector<source>& sources, const cache& store, room_shot shot);

}  // namespace bake
