#pragma once

#include "engine/canvas.h"
#include "play/weapons/weapon_id.h"

namespace gravewick {

/// A magazine and a reserve for every weapon, held or not: a gun that comes back into a slot finds the shots it had.
class ammunition {
public:
    int& bul(weapon_id id) { return bul_[id]; }
    int& clip(weapon_id id) { return clip_[id]; }
    int bul(weapon_id id) const { return bul_[id]; }
    int clip(weapon_id id) const { return clip_[id]; }

    void start_ammo();
    void refill_reserves();
    /// Cuts every reserve to its cap, and pours the minigun's into its one pool.
    void ammo_roof();

    /// Moves rounds from the reserve into the magazine, as one play of the weapon's reload does.
    void load(weapon_id id);
    bool can_load(weapon_id id) const;

private:
    rounds_by_weapon bul_;
    rounds_by_weapon clip_;
};

/// The HUD's row of icons for the magazine, from `first` to the right.
void bullet_drawer(engine::canvas& canvas, engine::vec2 first, weapon_id id, int magazine);

}  // namespace gravewick
