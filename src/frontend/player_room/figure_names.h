#pragma once

#include <string>

#include "frame/game.h"

/// The names of the player and of the companions.
namespace gravewick {

std::string figure_name(game& game, int figure);

/// Runs the name prompt for one frame. True once it has been answered and the name is stored.
bool ask_figure_name(game& game, int figure);

}  // namespace gravewick
