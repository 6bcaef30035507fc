#pragma once

#include <optional>

#include "frame/game.h"

/// All that the driver knows of the player, his weapon and the zombies. The setters throw when the
/// room has nothing to set.
namespace drive {

struct weapon_reading {
    int weapon = 0;
    int cur_w_bul = 0;   ///< In the magazine.
    int cur_w_clip = 0;  ///< In reserve.
};

/// Nothing outside a match.
std::optional<weapon_reading> read_weapon(gravewick::game& game);
/// Nothing for a kind without health.
std::optional<double> read_hp(engine::instance& subject);

void set_hp(gravewick::game& game, double hp);
void set_immortal(gravewick::game& game, bool immortal);
/// Into the slot in use, with a full magazine.
void set_weapon(gravewick::game& game, int weapon);

}  // namespace drive
