/*
 * Rounds live in two tables by weapon, bul for the magazine and clip for the reserve. Starting,
 * refilling, capping and reloading all take their limits from the weapon table.
 */
#include "play/weapons/ammunition.h"

#include <algorithm>
#include <utility>

#include "baked/effects.h"
#include "baked/hud.h"
#include "play/weapons/weapon_table.h"

namespace gravewick {
namespace {

constexpr int pistol_start_reserve = 49;

template <class Action>
void for_each_weapon(const Action& action) {
    // Ids start at 1, so 0 is no weapon here.
    for (int id = 1; id <= weapon_count; ++id) action(weapon_id{id}, row_of(weapon_id{id}).ammo);
}

}  // namespace

void ammunition::start_ammo() {
    for_each_weapon([this](weapon_id id, const ammo_rule& rule) { bul(id) = rule.start; });
    refill_reserves();
    // Must follow the refill, which would overwrite it with the pistol's full reserve.
    clip(weapon_id::pistol) = pistol_start_reserve;
}

void ammunition::refill_reserves() {
    for_each_weapon([this](weapon_id id, const ammo_rule& rule) { clip(id) = rule.refill; });
    // These two get a full magazine along with the reserve.
    for (const weapon_id id : {weapon_id::rpg, weapon_id::gigagirlgannon}) bul(id) = row_of(id).ammo.size;
}

void ammunition::ammo_roof() {
    // Poured before the caps are applied, so the pool is cut to the minigun's size and the excess
    // is lost.
    bul(weapon_id::minigun) += std::exchange(clip(weapon_id::minigun), 0);
    for_each_weapon([this](weapon_id id, const ammo_rule& rule) {
        bul(id) = std::min(bul(id), rule.size);
        if (rule.capped) clip(id) = std::min(clip(id), rule.refill);
    });
}

bool ammunition::can_load(weapon_id id) const {
    const weapon_row& row = row_of(id);
    if (row.reload.style == reload_style::none || clip(id) == 0) return false;
    // A whole charge can be loaded even over a full magazine.
    return bul(id) < row.ammo.size || row.reload.style == reload_style::whole_charge;
}

void ammunition::load(weapon_id id) {
    if (!can_load(id)) return;
    const weapon_row& row = row_of(id);
    const int gap = row.ammo.size - bul(id);
    // A magazine takes what is missing or what is left: with size 30, 12 loaded and 10 in reserve,
    // it takes 10 and ends at 22. A whole charge costs one from the reserve and fills the entire
    // gap; the remaining style moves a single round.
    const int taken = row.reload.style == reload_style::magazine ? std::min(gap, clip(id)) : 1;
    clip(id) -= taken;
    bul(id) += row.reload.style == reload_style::whole_charge ? gap : taken;
}

void bullet_drawer(canvas& canvas, vec2 first, weapon_id id, int magazine) {
    constexpr int most_icons = 10;
    constexpr vec2 pitch{5, 0};
    const ammo_rule& rule = row_of(id).ammo;
    if (rule.icon == ammo_icon::none) return;

    const int icons = std::min(rule.size, most_icons);
    // A size of 30 gives ten icons of three shots each, and an icon stays until its last shot is
    // gone: 7 rounds show three icons.
    const int shots_per_icon = rule.size / icons;
    const bool meat = rule.icon == ammo_icon::meat;
    const sprite_id picture = meat ? spr_meat : spr_ammo_bullet;
    const int frame = meat ? 0 : code_of(rule.icon);
    for (int icon = 0; icon < icons && magazine > icon * shots_per_icon; ++icon) {
        canvas.sprite(picture, frame, first + pitch * icon);
    }
}

}  // namespace gravewick
