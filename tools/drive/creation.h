#pragma once

#include <string_view>

#include "frame/game.h"

namespace drive {

/// Creates any kind that a room may place, and those that otherwise only the game's own rules bring about.
/// Throws for any other name.
void create_by_name(gravewick::game& game, std::string_view kind, engine::vec2 position);

}  // namespace drive
