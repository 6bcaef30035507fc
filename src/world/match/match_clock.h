#pragma once

#include "frame/game.h"

/// What a match does once a second.
namespace gravewick {

/// The play time, which counts through pauses too, and the counts that hold during them.
void count_second(game& game);

/// Returns whether a bonus is still running.
bool count_down_bonuses(game& game);

}  // namespace gravewick
