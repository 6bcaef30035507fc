/*
 * Holds the fixed figures of every weapon, one row for each id except none, and hands them out by
 * id. The rows are constants that nothing changes during play; rounds left and upgrades are kept
 * elsewhere, in the ammunition and the gun. Other code is driven by these rows: reloading takes
 * its sprite, speed, sound and style from them, and even the number of shells a broken-open
 * shotgun throws out is its magazine size, 2. A field that a row leaves out keeps the default of
 * its type, so changing a default changes each row that is silent about it.
 */
#include "play/weapons/weapon_table.h"

#include <algorithm>
#include <array>

#include "baked/guns.h"
#include "baked/sounds.h"

namespace gravewick {
namespace {

using enum reload_style;
using enum casing;

// clang-format off
constexpr std::array<weapon_row, weapon_count> weapons{{
    {.id = weapon_id::pistol, .weapon_sprite = spr_handgun, .icon = spr_pistol_ico,
     .ammo = {.size = 7, .start = 7, .refill = 70},
     .reload = {.style = magazine, .sprite = spr_handgun_reload, .speed = 0.5, .sound = snd_reload1,
                .sound_restarts = true, .drops_magazine = true},
     .shot = {.sound = snd_handgun, .effect = haptic::light_shot, .speed = 0.7, .ejects = cartridge},
     .damage = {.base = 1}},

    {.id = weapon_id::uzi, .banner = "UZI", .weapon_sprite = spr_machinegun, .icon = spr_uzi_ico,
     .ammo = {.size = 30, .start = 0, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_uzi_reload, .speed = 0.5, .sound = snd_reload1,
                .sound_restarts = true, .drops_magazine = true},
     .shot = {.sound = snd_uzi, .effect = haptic::light_shot, .speed = 2.1, .kick = 3, .ejects = cartridge},
     .damage = {.base = 0.5}},

    {.id = weapon_id::minigun, .banner = "MINIGUN", .weapon_sprite = spr_heavygun, .icon = spr_minigun_ico,
     .ammo = {.size = 1000, .start = 0, .refill = 300},
     .shot = {.sound = snd_minigun, .effect = haptic::rattle, .speed = 1.6, .kick = 5, .ejects = cartridge},
     .round = {.below_hands = 5},
     .damage = {.base = 3}},

    {.id = weapon_id::shotgun, .banner = "SHOTGUN", .weapon_sprite = spr_shotgun, .icon = spr_shotgun_ico,
     .ammo = {.size = 6, .start = 0, .refill = 60, .icon = ammo_icon::shell},
     .reload = {.style = shell_by_shell, .sprite = spr_shotgun_reload, .speed = 0.5},
     .shot = {.fires = projectile::pellets, .sound = snd_shotgun, .effect = haptic::heavy_shot, .speed = 0.6,
              .kick = 10},
     .damage = {.base = 4, .luck = 1}},

    {.id = weapon_id::chainsaw, .banner = "CHAINSAW WROOoommm..", .weapon_sprite = spr_saw, .icon = spr_chainsaw_ico,
     .ammo = {.icon = ammo_icon::none},
     .shot = {.fires = projectile::none},
     .damage = {.base = 2}},

    {.id = weapon_id::rifle, .banner = "RIFLE", .weapon_sprite = spr_rifle, .icon = spr_rifle_ico,
     .ammo = {.size = 7, .start = 0, .refill = 105},
     .reload = {.style = magazine, .sprite = spr_rifle_reload, .speed = 0.2, .sound = snd_reload3,
                .sound_restarts = true, .drops_magazine = true},
     .shot = {.sound = snd_heavy_shot, .effect = haptic::light_shot, .speed = 0.4, .kick = 5, .ejects = cartridge,
              .first_frame = 1},
     .damage = {.base = 7}},

    {.id = weapon_id::grenade_launcher, .banner = "GRENADE LAUNCHER", .weapon_sprite = spr_mp,
     .icon = spr_grenade_launcher_ico,
     .ammo = {.size = 6, .start = 6, .refill = 12, .icon = ammo_icon::grenade},
     .reload = {.style = magazine, .sprite = spr_mp_reload, .speed = 0.4, .sound = snd_reload4,
                .sound_restarts = true, .drops_magazine = true},
     .shot = {.fires = projectile::shell, .sound = snd_launcher, .effect = haptic::heavy_shot, .speed = 0.5}},

    {.id = weapon_id::flamethrower, .banner = "FLAMETHROWER", .weapon_sprite = spr_flamethower,
     .icon = spr_flamethrower_ico,
     .ammo = {.size = 300, .start = 0, .refill = 900, .icon = ammo_icon::fuel},
     .reload = {.style = magazine, .sprite = spr_reload_flamethower, .speed = 0.4, .sound = snd_reload3,
                .blocks_trigger = false},
     .shot = {.fires = projectile::flames, .sound = snd_flamethower, .effect = haptic::hum}},

    {.id = weapon_id::ak47, .banner = "AK47", .weapon_sprite = spr_ak47, .icon = spr_ak47_ico,
     .ammo = {.size = 30, .start = 0, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_ak_reload, .speed = 0.2, .sound = snd_reload3, .drops_magazine = true},
     .shot = {.sound = snd_heavy_shot, .effect = haptic::heavy_shot, .speed = 0.95, .kick = 4, .ejects = cartridge,
              .first_frame = 1},
     .damage = {.base = 2}},

    {.id = weapon_id::rpg, .banner = "RPG", .weapon_sprite = spr_rpg, .icon = spr_rpg_ico,
     .ammo = {.size = 1, .start = 1, .refill = 14, .capped = false, .icon = ammo_icon::rocket},
     .reload = {.style = magazine, .sprite = spr_rpg_empty, .speed = 0.4, .manual = false},
     .shot = {.sound = snd_rocket, .effect = haptic::rocket, .speed = 0.5},
     .round = {.form = bullet_form::rocket}},

    {.id = weapon_id::auto_shotgun, .banner = "AUTO-SHOTGUN", .weapon_sprite = spr_auto_shotgun,
     .icon = spr_auto_shotgun_ico,
     .ammo = {.size = 10, .start = 0, .refill = 60, .icon = ammo_icon::shell},
     .reload = {.style = shell_by_shell, .sprite = spr_auto_shotgun_reload, .speed = 0.5},
     .shot = {.fires = projectile::pellets, .sound = snd_shotgun, .effect = haptic::heavy_shot, .speed = 0.9,
              .kick = 10, .ejects = shotgun_shell},
     .damage = {.base = 4, .luck = 1, .upgraded = hit_bonus::frost}},

    {.id = weapon_id::bgv33, .banner = "BGv33", .weapon_sprite = spr_BG, .icon = spr_bgv33_ico,
     .ammo = {.size = 10, .start = 10, .refill = 15, .capped = false, .icon = ammo_icon::blade},
     .reload = {.style = magazine, .sprite = spr_BG_reload, .speed = 0.4, .sound = snd_BG_reload,
                .drops_magazine = true},
     .shot = {.fires = projectile::blade, .sound = snd_blade, .effect = haptic::hum, .speed = 0.4},
     .round = {.form = bullet_form::blade, .zombies = 10}},

    {.id = weapon_id::rpk, .banner = "RPK", .weapon_sprite = spr_rpk, .icon = spr_rpk_ico,
     .ammo = {.size = 150, .start = 150, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_rpk_reload, .speed = 0.2, .sound = snd_reload3,
                .drops_magazine = true},
     .shot = {.sound = snd_heavy_shot, .effect = haptic::light_shot, .speed = 0.85, .kick = 5, .ejects = cartridge},
     .damage = {.base = 3}},

    {.id = weapon_id::mp5, .banner = "MP5", .weapon_sprite = spr_mp5k, .icon = spr_mp5_ico,
     .ammo = {.size = 30, .start = 30, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_mp5k_reload, .speed = 0.5, .sound = snd_reload1,
                .drops_magazine = true},
     .shot = {.sound = snd_mp5, .effect = haptic::light_shot, .speed = 1.8, .kick = 4, .ejects = cartridge},
     .damage = {.base = 1, .upgraded = hit_bonus::knock_back}},

    {.id = weapon_id::raygun, .weapon_sprite = spr_raygun,
     .ammo = {.size = 10, .start = 10, .refill = 0, .capped = false, .icon = ammo_icon::cell},
     .reload = {.style = whole_charge, .sprite = spr_raygun_reload, .speed = 0.5, .sound = snd_reload1},
     .shot = {.sound = snd_energy, .effect = haptic::light_shot, .speed = 0.5, .ejects = cartridge},
     .damage = {.base = 9}},

    {.id = weapon_id::aug, .banner = "AUG", .weapon_sprite = spr_AUG, .icon = spr_aug_ico,
     .ammo = {.size = 30, .start = 30, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_AUG_reload, .speed = 0.25, .sound = snd_reload2},
     .shot = {.sound = snd_automatic, .effect = haptic::light_shot, .speed = 1.8, .kick = 4, .kicks_add_up = true,
              .ejects = cartridge},
     .damage = {.base = 2}},

    {.id = weapon_id::bgv23, .weapon_sprite = spr_bgv23, .icon = spr_bgv23_ico,
     .ammo = {.size = 20, .start = 20, .refill = 30, .capped = false, .icon = ammo_icon::blade},
     .reload = {.style = magazine, .sprite = spr_bgv23_reload, .speed = 0.4, .sound = snd_BG_reload},
     .shot = {.fires = projectile::pellets_and_blade, .sound = snd_blade, .effect = haptic::heavy_shot, .speed = 0.4,
              .kick = 10},
     .round = {.form = bullet_form::blade, .zombies = 20},
     .damage = {.base = 3}},

    {.id = weapon_id::db_shotgun, .banner = "DB-SHOTGUN", .weapon_sprite = spr_DB_shotgun, .icon = spr_db_shotgun_ico,
     .ammo = {.size = 2, .start = 2, .refill = 50, .icon = ammo_icon::shell},
     .reload = {.style = magazine, .sprite = spr_DB_shotgun_reload, .speed = 0.6, .sound = snd_db_reload,
                .drops_magazine = true},
     .shot = {.fires = projectile::pellets, .sound = snd_shotgun, .effect = haptic::heavy_shot, .speed = 0.7,
              .kick = 5},
     .upgraded_round = bullet_rule{.form = bullet_form::dragonbreath},
     .damage = {.base = 7}},

    {.id = weapon_id::desert_eagle, .weapon_sprite = spr_desert_eagle, .icon = spr_desert_eagle_ico,
     .ammo = {.size = 7, .start = 7, .refill = 84},
     .reload = {.style = magazine, .sprite = spr_desert_eagle_reload, .speed = 0.4, .sound = snd_reload1,
                .drops_magazine = true},
     .shot = {.sound = snd_desert_eagle, .effect = haptic::heavy_shot, .speed = 0.5, .kick = 5, .ejects = cartridge},
     .damage = {.base = 3}},

    {.id = weapon_id::famas, .banner = "FAMAS", .weapon_sprite = spr_famas, .icon = spr_famas_ico,
     .ammo = {.size = 30, .start = 30, .refill = 300},
     .reload = {.style = magazine, .sprite = spr_famas_reload, .speed = 0.6, .sound = snd_reload1,
                .drops_magazine = true},
     .shot = {.sound = snd_famas, .effect = haptic::light_shot, .speed = 0.5},
     .damage = {.base = 1}},

    {.id = weapon_id::megu, .weapon_sprite = spr_MeGu,
     .ammo = {.size = 1, .start = 1, .refill = 0, .capped = false, .icon = ammo_icon::meat},
     .reload = {.style = whole_charge, .sprite = spr_megu_reload, .speed = 0.3, .sound = snd_reload2, .manual = false},
     .shot = {.sound = snd_energy, .effect = haptic::heavy_shot, .speed = 0.8},
     .round = {.form = bullet_form::megu}},

    {.id = weapon_id::awp, .banner = "AWP-Sniper", .weapon_sprite = spr_awp, .icon = spr_awp_ico,
     .ammo = {.size = 5, .start = 5, .refill = 50},
     .reload = {.style = magazine, .sprite = spr_awp_reload, .speed = 0.6, .sound = snd_reload2},
     .shot = {.sound = snd_awp, .effect = haptic::sniper_shot, .speed = 0.6, .kick = 12, .ejects = cartridge},
     .round = {.zombies = 2}, .upgraded_round = bullet_rule{.zombies = 4},
     .damage = {.base = 12}},

    {.id = weapon_id::crossbow, .banner = "CROSSBOW", .weapon_sprite = spr_crossbow, .icon = spr_crossbow_ico,
     .ammo = {.size = 1, .start = 1, .refill = 15, .icon = ammo_icon::bolt},
     .reload = {.style = magazine, .sprite = spr_crossbow_reload, .speed = 0.5},
     .shot = {.sound = snd_crossbow, .effect = haptic::light_shot, .speed = 0.5},
     .round = {.form = bullet_form::crossbow},
     .damage = {.base = 15, .upgraded = hit_bonus::blast}},

    {.id = weapon_id::p90, .banner = "P90", .weapon_sprite = spr_p90, .icon = spr_p90_ico,
     .ammo = {.size = 30, .start = 30, .refill = 120},
     .reload = {.style = magazine, .sprite = spr_p90_reload, .speed = 0.5, .sound = snd_reload2,
                .blocks_trigger = false},
     .shot = {.sound = snd_automatic, .effect = haptic::light_shot, .speed = 2, .kick = 3, .kicks_add_up = true},
     .upgraded_round = bullet_rule{.walls = 4},
     .damage = {.base = 1.5}},

    {.id = weapon_id::gigagirlgannon, .banner = "GiGaGirlGannon", .weapon_sprite = spr_giga,
     .icon = spr_gigagirlgannon_ico,
     .ammo = {.size = 500, .start = 500, .refill = 0, .capped = false, .icon = ammo_icon::cell},
     .shot = {.sound = snd_energy, .effect = haptic::hum, .speed = 1, .kick = 2, .kicks_add_up = true},
     .round = {.form = bullet_form::alien},
     .damage = {.base = 3}},

    {.id = weapon_id::dom, .banner = "D.O.M.", .weapon_sprite = spr_bfg, .icon = spr_dom_ico,
     .ammo = {.size = 1, .start = 1, .refill = 3, .capped = false, .icon = ammo_icon::none},
     .reload = {.style = magazine, .sprite = spr_bfg_reload, .speed = 0.5, .sound = snd_reload2,
                .blocks_trigger = false},
     .shot = {.fires = projectile::none, .speed = 0.4}},
}};
// clang-format on

static_assert(std::ranges::is_sorted(weapons, {}, &weapon_row::id), "rows are looked up by their id");

}  // namespace

// The place in the table is the id less one, as none has no row: pistol, 1, is at index 0 and dom,
// 26, at index 25. Passing none makes at() throw std::out_of_range, so an empty gun must be ruled
// out before its row is asked for. The reference stays valid for the whole run. A new weapon
// belongs at the end of the enum, because gun::code() puts these numbers into quick saves and an
// insertion would shift them; weapon_count must then name the new last id, and its row must come
// last here.
const weapon_row& row_of(weapon_id id) { return weapons.at(code_of(id) - 1); }

}  // namespace gravewick
