/*
 * Kills are added up in the profile under one numbered key per weapon, and the favourite is found
 * by reading all those keys back.
 */
#include "play/weapons/favourite_weapon.h"

#include "frame/profile/profile.h"
#include "play/weapons/weapon_table.h"

namespace gravewick {

void count_kill_with(game& game, weapon_id weapon) {
    game.data().add("fav_weapon", numbered("weapon", code_of(weapon)), 1);
}

sprite_id find_fav_weapon(game& game) {
    weapon_id favourite = weapon_id::pistol;
    // Starting at 1 skips weapons without kills, so the pistol stays when nothing has been
    // counted.
    int most = 1;
    for (int id = 1; id <= weapon_count; ++id) {
        const int kills = game.data().whole("fav_weapon", numbered("weapon", id), 0);
        if (kills < most) continue;
        most = kills;
        favourite = weapon_id{id};
    }
    return row_of(favourite).weapon_sprite;
}

}  // namespace gravewick
