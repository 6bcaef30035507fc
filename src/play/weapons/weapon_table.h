#pragma once

#include <optional>
#include <string_view>

#include "frame/feedback.h"
#include "play/effects/casing.h"
#include "play/projectiles/bullet_form.h"
#include "play/weapons/weapon_id.h"

/// One row for each weapon, read by the weapon handler, the bullet, the HUD, the weapon sources and the companions.
namespace gravewick {

/// The frames of `spr_ammo_bullet`; meat has a picture of its own.
enum class ammo_icon { bullet, shell, grenade, fuel, blade, cell, bolt, rocket, meat, none };

struct ammo_rule {
    int size = 0;        ///< Of the magazine.
    int start = 0;       ///< In the magazine when a match starts.
    int refill = 0;      ///< The reserve at the start and after max ammo.
    bool capped = true;  ///< The reserve never exceeds `refill`.
    ammo_icon icon = ammo_icon::bullet;
};

enum class reload_style {
    none,
    magazine,        ///< The reserve gives what the magazine lacks.
    shell_by_shell,  ///< One round for each play of the reload sprite.
    whole_charge,    ///< One unit of the reserve is a full magazine.
};

struct reload_rule {
    reload_style style = reload_style::none;
    sprite_id sprite{};
    double speed = 0;
    sound_id sound{};
    bool manual = true;           ///< The reload key starts it too.
    bool blocks_trigger = true;   ///< When the reload key starts it.
    bool sound_restarts = false;  ///< The reload key starts the sound even over its own last play.
    bool drops_magazine = false;  ///< Cutting the plain form's reload short loses what was in it.
};

enum class projectile { none, bullet, pellets, blade, pellets_and_blade, shell, flames };

struct shot_rule {
    projectile fires = projectile::bullet;
    sound_id sound{};
    std::optional<haptic> effect{};
    double speed = 0;  ///< Of the held sprite's play; against its frame count this is the rate of fire.
    double kick = 0;   ///< Of the camera.
    bool kicks_add_up = false;
    std::optional<casing> ejects{};
    int first_frame = 0;
};

struct bullet_rule {
    bullet_form form = bullet_form::plain;
    std::optional<int> zombies{};  ///< That it meets before it ends. Where this is set, no perk adds to it.
    int walls = 1;                 ///< Likewise; it ricochets off all but the last.
    double below_hands = 0;        ///< Where the barrel is.
};

/// What the upgraded form adds to a hit.
enum class hit_bonus { double_damage, frost, knock_back, blast };

/// Of a bullet that lands while this weapon is in hand.
struct damage_rule {
    double base = 0;
    int luck = 0;  ///< Up to this many whole points more.
    hit_bonus upgraded = hit_bonus::double_damage;
};

struct weapon_row {
    weapon_id id{};
    std::string_view banner{};
    sprite_id weapon_sprite{};  ///< Held, with the arms. Playing it is firing.
    sprite_id icon{};
    ammo_rule ammo{};
    reload_rule reload{};
    shot_rule shot{};
    bullet_rule round{};
    std::optional<bullet_rule> upgraded_round{};  ///< Where it differs.
    damage_rule damage{};
};

const weapon_row& row_of(weapon_id id);

/// The frame of the pump shotgun's shot at which the spent shell comes out.
inline constexpr double pump_frame = 5;

}  // namespace gravewick
