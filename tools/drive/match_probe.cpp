#include "drive/match_probe.h"

#include <stdexcept>
#include <string>

#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/zombies/zombie_parent.h"

namespace drive {

using namespace gravewick;

std::optional<weapon_reading> read_weapon(game& game) {
    const auto* hands = game.first<handgun>();
    if (!hands) return std::nullopt;
    return weapon_reading{hands->weapon.code(), hands->cur_w_bul(), hands->cur_w_clip()};
}

std::optional<double> read_hp(instance& subject) {
    if (const auto* ally = subject.as<ally_parent>()) return ally->hp;
    if (const auto* enemy = subject.as<zombie_parent>()) return enemy->hp;
    return std::nullopt;
}

void set_hp(game& game, double hp) { game.one<player>().hp = hp; }

void set_immortal(game& game, bool immortal) { game.one<player>().immortal = immortal; }

void set_weapon(game& game, int weapon) {
    const std::optional<gun> wanted = gun::from_code(weapon);
    if (!wanted) throw std::invalid_argument("there is no weapon " + std::to_string(weapon));
    auto& hands = game.one<handgun>();
    hands.replace_held_gun(*wanted);
    hands.ammo.bul(wanted->id) = row_of(wanted->id).ammo.size;
}

}  // namespace drive
