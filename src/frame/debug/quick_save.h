#pragma once

#include "frame/game.h"

/// `settings.ini`: a match's round, cash, health and weapons, kept for the next map start.
namespace gravewick {

void quick_save(game& game);
/// Whether a saved game waits. It is restored once, so this also takes it off the shelf.
bool claim_quick_save(game& game);
/// The gun in hand stays until the next slot switch.
void load_quick_save(game& game);

/// The one switch that the file holds besides, for those who edit it by hand.
bool flying_heads_setting(game& game);

}  // namespace gravewick
