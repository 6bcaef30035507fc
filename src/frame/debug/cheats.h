#pragma once

#include "frame/game.h"

namespace gravewick {

/// Acts on a cheat code at the end of what has been typed. Any code keeps the match's score from being posted.
void cheats(game& game);

/// Whether the key for `letter`, pressed in this frame, carries on a cheat code, and so should do nothing else.
bool continues_cheat_code(game& game, char letter);

/// One frame of the immortality cheat.
void keep_immortal(game& game);

/// The test keys of the debug mode.
void read_debug_keys(game& game);

}  // namespace gravewick
