#pragma once

#include "frame/game.h"

/// Which buttons each menu room has, and where they come from.
namespace gravewick {

/// Whether the room has the profile header, with the PLAYER button on it.
bool shows_profile(room_id room);

/// Those of the current room. On the console the first of a column gets the focus.
void create_menu_buttons(game& game);

}  // namespace gravewick
