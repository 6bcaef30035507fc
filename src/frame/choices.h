#pragma once

/// The codes that the menus choose and the save files store.
namespace gravewick {

enum class platform_kind { touch = 1, desktop = 3, console = 4 };

enum class game_mode { survival = 1, wwz = 2, challenge = 3 };

enum class stick_scheme { fixed_sticks = 1, floating_sticks = 2 };

enum class perk_id {
    none,
    more_is_better,      ///< Four grenades.
    headshot,            ///< Head hits hurt more.
    grenade_juggernaut,  ///< One's own grenades hurt half as much.
    last_punch,          ///< Dying takes every zombie along.
    golden_bullets,      ///< Bullets pass through one zombie.
    nine_lives,          ///< One automatic revive.
    desert_eagle,        ///< A better start weapon.
    melee_master,        ///< Blades hurt more.
    xpl_bullets,         ///< No spread, and heads that blow up.
};

enum class skill_id { gun_expert = 1, melee_fighter, medic, greed, luck, sponsor, runner, pyro };
inline constexpr int skill_count = 8;

enum class accessory_id {
    dual_wield,
    rotten_meat,
    molotovs,
    turret1,
    turret2,
    turret3,
    turret4,
    barricade,
    landmine,
    fridgenator,
};

/// The weapons that the fridge hands out only once they are bought in the player room.
/// `gungirl` is the GiGaGirlGannon, and `bg` the BGv33.
enum class shop_weapon { awp, crossbow, p90, gungirl, bg, rpg, dom };

enum class cup_level { none, bronze, silver, gold, best };

/// The number of a code, for a table's index, a sprite's frame or a save file.
template <class Code>
constexpr int code_of(Code code) {
    return static_cast<int>(code);
}

}  // namespace gravewick
