/*
 * Works the gun by two timers, one that looks for the nearest zombie and one that reloads an empty
 * magazine from the reserve in clip. step() throws a grenade or fires along the angle that the
 * last end_step() left, and the end of a sprite's play completes the throw or the reload. The flag
 * canshoot keeps these from overlapping.
 */
#include "world/companions/ori_bot_weapon.h"

#include <algorithm>

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/aiming.h"
#include "play/projectiles/grenade.h"
#include "world/companions/bot.h"
#include "world/terrain.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr int enemy_period = 10;
constexpr int first_magazine_check = 2;
constexpr int magazine_check_period = 5;
constexpr double early_pump_frame = 4;

constexpr double throw_play_speed = 0.5;
constexpr double throw_speed = 7;
constexpr std::array<vec2, 2> grenade_spots{{{-48, 0}, {-64, 0}}};

struct supply {
    weapon_id id;
    std::optional<int> goodnes;  ///< Without one, the gun keeps that of the weapon before.
    int reserve;
    int rounds;    ///< What one play of the reload sprite loads,
    int cost = 1;  ///< and what it takes from the reserve.
};

// Rows that name no cost take 1: a play for the ak47 loads 7 rounds for 1 of its 2000, one for the
// db_shotgun loads 2 for 2 of its 50.
constexpr std::array<supply, 12> supplies{{
    {weapon_id::pistol, 1, 20, 7},
    {weapon_id::uzi, 3, 2000, 30},
    {weapon_id::minigun, {}, 2000, 300},
    {weapon_id::shotgun, 4, 500, 1},
    {weapon_id::rifle, 2, 2000, 7},
    {weapon_id::grenade_launcher, 8, 2000, 6},
    {weapon_id::ak47, 5, 2000, 7},
    {weapon_id::auto_shotgun, 6, 5000, 1},
    {weapon_id::rpk, {}, 5000, 150},
    {weapon_id::mp5, {}, 5000, 30},
    {weapon_id::db_shotgun, {}, 50, 2, 2},
    {weapon_id::famas, {}, 10000, 30},
}};

const supply& supply_of(weapon_id id) { return row_in(supplies, id); }

}  // namespace

void ori_bot_weapon::on_create() {
    for (const supply& each : supplies) clip[each.id] = each.reserve;
    arm(pick_enemy, enemy_period);
    arm(check_magazine, first_magazine_check);
}

void ori_bot_weapon::on_timer(int slot) {
    if (slot == pick_enemy) {
        enemy = nearest<zombie>();
        arm(pick_enemy, enemy_period);
    } else {
        // A reload during a throw would replace its sprite, and the grenade would not leave the
        // hand. Repeating the call while the magazine is still empty is harmless, as
        // start_reload() leaves the frame alone.
        if (cur_w_bul() == 0 && clip[weapon] > 0 && sprite != spr_throw_grenade) start_reload();
        arm(check_magazine, magazine_check_period);
    }
}

int ori_bot_weapon::take_from_reserve() {
    int& reserve = clip[weapon];
    // Zero tells load_rounds() to end the reload, and the gun comes to rest still empty.
    if (reserve <= 0) return 0;
    reserve -= supply_of(weapon).cost;
    return supply_of(weapon).rounds;
}

void ori_bot_weapon::on_animation_end() {
    // Has to come before the base class's turn, which puts the weapon's sprite back and makes the
    // gun ready.
    if (sprite == spr_throw_grenade) {
        create<grenade>(position).launch(angle, throw_speed);
        --grenades;
    }
    companion_gun::on_animation_end();
}

bool ori_bot_weapon::enemy_in_throwing_spot() const {
    // Needs a living enemy handle, which step() has checked. The zombie's box must cover both
    // spots.
    return std::ranges::all_of(grenade_spots, [this](vec2 spot) { return enemy->box().contains(position + spot); });
}

void ori_bot_weapon::step() {
    hold_during_pause();
    work_the_pump(early_pump_frame, snd_cheat);
    goodnes = supply_of(weapon).goodnes.value_or(goodnes);
    if (!enemy) enemy = nearest<zombie>();
    if (!enemy || paused()) return;

    if (canshoot && grenades > 0 && enemy_in_throwing_spot()) {
        sprite = spr_throw_grenade;
        frame_speed = throw_play_speed;
        // Also stops the ai_shoot() below from firing in this step and upsetting the throw.
        canshoot = false;
    }
    if (distance_to(*enemy) < sight + seeing_range && line_clear_of<solid_parent>(enemy->position)) ai_shoot();
}

/// Its owner has placed and turned it by now, but a companion of the newer kind carries it whenever there is one.
void ori_bot_weapon::end_step() {
    if (const auto* mybody = nearest<bot>()) position = mybody->mygun->position;
    // step() fires up to seeing_range further than this. At 220 with a seeing_range of 30, the
    // shot goes straight along the facing that the owner gave.
    if (!paused() && enemy && distance_to(*enemy) < sight && line_clear_of<solid>(enemy->position)) {
        angle = direction_to(position, enemy->position);
    }
    scale.y = points_left(angle) ? -1 : 1;
}

}  // namespace gravewick
