#pragma once

#include "frame/game.h"
#include "play/weapons/weapon_id.h"

/// The profile counts the kills made with each weapon in hand.
namespace gravewick {

void count_kill_with(game& game, weapon_id weapon);

/// The held sprite of the weapon with the most kills: the higher id on a tie, and the pistol without any.
sprite_id find_fav_weapon(game& game);

}  // namespace gravewick
