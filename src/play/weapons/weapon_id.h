#pragma once

#include <array>
#include <optional>

#include "frame/choices.h"

namespace gravewick {

enum class weapon_id {
    none,
    pistol,
    uzi,
    minigun,
    shotgun,
    chainsaw,
    rifle,
    grenade_launcher,
    flamethrower,
    ak47,
    rpg,
    auto_shotgun,
    bgv33,
    rpk,
    mp5,
    raygun,
    aug,
    bgv23,
    db_shotgun,
    desert_eagle,
    famas,
    megu,
    awp,
    crossbow,
    p90,
    gigagirlgannon,
    dom,
};
inline constexpr int weapon_count = code_of(weapon_id::dom);

/// A count of rounds for each weapon.
class rounds_by_weapon {
public:
    int& operator[](weapon_id id) { return rounds_.at(code_of(id)); }
    int operator[](weapon_id id) const { return rounds_.at(code_of(id)); }

private:
    std::array<int, weapon_count + 1> rounds_{};
};

/// What a slot holds.
struct gun {
    static constexpr int upgrade_code = 100;

    /// As the quick save has it: the id, plus 100 for the upgraded form.
    constexpr int code() const { return code_of(id) + (upgraded ? upgrade_code : 0); }
    /// None for a number that names no gun.
    static constexpr std::optional<gun> from_code(int code) {
        const int id = code > upgrade_code ? code - upgrade_code : code;
        const gun found{weapon_id{id}, id != code};
        const bool known = id >= 1 && id <= weapon_count && (!found.upgraded || found.has_upgraded_form());
        return known ? std::optional(found) : std::nullopt;
    }

    /// The chainsaw only changes its look, and the BGv33 becomes the BGv23, which is the end of its line.
    constexpr bool has_upgraded_form() const {
        return id != weapon_id::chainsaw && id != weapon_id::bgv33 && id != weapon_id::bgv23;
    }
    constexpr bool empty() const { return id == weapon_id::none; }
    constexpr bool is_plain(weapon_id which) const { return id == which && !upgraded; }
    constexpr bool is_upgraded(weapon_id which) const { return id == which && upgraded; }
    constexpr bool operator==(const gun&) const = default;

    weapon_id id = weapon_id::none;
    bool upgraded = false;
};

}  // namespace gravewick
