#pragma once

#include "frame/game.h"

namespace gravewick {

/// The use prompt, the two sticks and the six buttons of a match. Off touch devices the buttons are only its HUD.
void create_controls(game& game);

struct walk_input {
    bool left = false;
    bool right = false;
    bool jump = false;
};

/// From the keyboard, the move stick and the gamepad together.
walk_input read_walk_input(game& game);

}  // namespace gravewick
