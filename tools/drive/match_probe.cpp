/*
 * Finds the player, his weapon and the zombies among the instances of the room. The readers use
 * lookups that may come back empty and pass that on as `nullopt`; the setters use `one`, which
 * insists on an instance.
 */
#include "drive/match_probe.h"

#include <stdexcept>
#include <string>

#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/zombies/zombie_parent.h"

namespace drive {

using gravewick::handgun;
using gravewick::player;

std::optional<weapon_reading> read_weapon(gravewick::game& game) {
    const handgun* hands = game.first<handgun>();
    if (!hands) return std::nullopt;
    return weapon_reading{hands->weapon.code(), hands->cur_w_bul(), hands->cur_w_clip()};
}

std::optional<double> read_hp(engine::instance& subject) {
    // Allies, the player among them, and zombies keep their health in separate classes, so each is
    // tried in turn.
    if (const auto* ally = subject.as<gravewick::ally_parent>()) return ally->hp;
    if (const auto* zombie = subject.as<gravewick::zombie_parent>()) return zombie->hp;
    return std::nullopt;
}

void set_hp(gravewick::game& game, double hp) { game.one<player>().hp = hp; }

void set_immortal(gravewick::game& game, bool immortal) { game.one<player>().immortal = immortal; }

void set_weapon(gravewick::game& game, int weapon) {
    // The code is checked before the hands are touched, so an unknown one leaves the held gun
    // alone.
    const std::optional<gravewick::gun> wanted = gravewick::gun::from_code(weapon);
    if (!wanted) throw std::runtime_error("no such weapon: " + std::to_string(weapon));
    auto& hands = game.one<handgun>();
    hands.replace_held_gun(*wanted);
    hands.ammo.bul(wanted->id) = row_of(wanted->id).ammo.size;
}

}  // namespace drive
