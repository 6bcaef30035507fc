#pragma once

#include "drive/headless/autoplay/intent.h"
#include "frame/game.h"
#include "play/weapons/handgun.h"
#include "world/zombies/zombie_parent.h"

/// How the autoplayer fights.
namespace drive {

/// The nearest zombie that a shot would reach.
const gravewick::zombie_parent* choose_victim(gravewick::game& game);

/// In the magazine and the reserve together.
int rounds_for(const gravewick::handgun& hands, gravewick::gun weapon);
/// The better gun that is loaded, else the chainsaw, else the katana.
gravewick::weapon_slot best_slot(const gravewick::handgun& hands);

/// Takes the weapon of that slot, aims it and fires; with nobody to shoot at, reloads it.
intent handle_weapon(gravewick::game& game, gravewick::weapon_slot slot, const gravewick::zombie_parent* victim);
/// Whether a crowd stands where a grenade would reach it and spare him.
bool worth_a_grenade(gravewick::game& game, const gravewick::zombie_parent& victim);
intent lob_grenade(gravewick::game& game, const gravewick::zombie_parent& victim);
/// Nothing unless one lies near him.
std::optional<intent> flee_grenade(gravewick::game& game);

/// Whether he had better attend to it than to an errand.
bool is_pressing(gravewick::game& game, const gravewick::zombie_parent& victim);
/// Backs off, as long as the floor lasts.
intent keep_distance(gravewick::game& game, const gravewick::zombie_parent& victim);

}  // namespace drive
