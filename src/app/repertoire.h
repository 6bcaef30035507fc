#pragma once

#include "engine/stage.h"

namespace gravewick {

/// Every kind that can be created by name, and every room, the start-up room first.
const engine::repertoire& game_repertoire();

}  // namespace gravewick
