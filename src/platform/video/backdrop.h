#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/room_layout.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// A copy of a room's backdrop as the screen showed it, so that a backdrop that holds still is drawn only once.
class backdrop {
public:
    /// What tells one backdrop's pictures from another's.
    struct look {
        engine::room_id room;
        std::uint64_t version = 0;
        engine::rect view;
        engine::rect screen;  ///< Where the view is shown, in the window's pixels.

        bool operator==(const look&) const = default;
    };

    explicit backdrop(SDL_Renderer& device) : device_(device) {}

    /// The copy, when it shows this look; else null.
    SDL_Texture* showing(const look& wanted) const { return copy_ && copied_ == wanted ? copy_.get() : nullptr; }
    /// Counts the pictures in a row that have drawn this look. True when a copy of it is worth taking now.
    bool held_still(const look& drawn);
    /// Takes a copy of the screen, which shows the backdrop and nothing else.
    void keep(const look& drawn);

private:
    SDL_Renderer& device_;
    texture_ptr copy_;
    look copied_;
    look last_;
    int still_pictures_ = 0;
};

}  // namespace platform
