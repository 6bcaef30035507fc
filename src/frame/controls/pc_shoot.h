#pragma once

#include "frame/game.h"

namespace gravewick {

/// Turns the gun and the player toward the mouse, or by the gamepad's sticks.
void pc_shoot(game& game);

}  // namespace gravewick
