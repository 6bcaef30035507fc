#pragma once

#include "frame/game.h"

namespace gravewick {

/// Acts on a cheat code at the end of what has been typed. Any code keeps the match's score from being posted.
void cheats(game& game);

/// The letters pressed in this frame that carry on a cheat code do nothing but type. Runs before the keys are read.
void keep_cheat_letters_for_typing(game& game);

/// One frame of the immortality cheat.
void keep_immortal(game& game);

/// The test keys of the debug mode.
void read_debug_keys(game& game);

}  // namespace gravewick
