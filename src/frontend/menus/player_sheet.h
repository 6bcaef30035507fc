#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/game.h"
#include "frame/profile/outfit.h"
#include "frame/profile/profile.h"

namespace gravewick {

/// The mode room's portrait of the player, and below it his record, which scrolls when it is dragged.
class player_sheet {
public:
    player_sheet(game& game, const marksmanship& counts);

    void drag(const pointer_state& finger, bool paused);

    void draw(canvas& canvas) const;

private:
    struct line {
        double offset;
        std::string_view label;
        std::string value;
    };

    std::vector<line> lines;
    outfit look;
    sprite_id gun_ico1;  ///< The favourite weapon, as it is held.

    double scrolly = 0;
    bool scroll = false;
    double sy = 0;  ///< The point of the record that the finger has hold of.
};

}  // namespace gravewick
