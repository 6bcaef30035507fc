#pragma once

#include "frame/game.h"

/// Where the six on-screen buttons stand: their centres, in view coordinates.
namespace gravewick {

enum class touch_button { grenade, meat, wp1, wp2, melee, inventory };

save_file& layout_file(game& game);

vec2 stored_place(game& game, touch_button button);
void store_place(game& game, touch_button button, vec2 place);

/// Stores the default layout.
void reset_controls(game& game);

}  // namespace gravewick
