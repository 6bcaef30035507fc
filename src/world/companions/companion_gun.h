#pragma once

#include <algorithm>
#include <array>

#include "play/physics.h"
#include "play/weapons/ally_gun.h"
#include "play/weapons/weapon_table.h"

namespace gravewick {

class zombie_parent;

/// The row of a companion's table for that weapon. Walls and the fridge hand out only weapons that have one.
template <class Row, std::size_t Size>
const Row& row_in(const std::array<Row, Size>& table, weapon_id id) {
    return table.at(std::ranges::find(table, id, &Row::id) - table.begin());
}

/// What the guns of both kinds of companion share: a magazine for each weapon, the shot, and the reload. Playing the
/// held sprite is firing, so its length is the time between two shots.
class companion_gun : public ally_gun {
public:
    static constexpr kind_of<companion_gun, ally_gun> kind{"companion_gun"};

    /// Changes to that weapon, with whatever its magazine holds.
    void take(weapon_id id);
    void arm_with(weapon_id id) override;
    int cur_w_bul() const { return bul[weapon]; }

    weapon_id weapon = weapon_id::pistol;
    int goodnes = 3;  ///< Compared with that of a wall weapon or the fridge.
    handle<zombie_parent> enemy;

protected:
    companion_gun();

    void hold_during_pause() { frame_speed = play_speed_.filter(paused(), frame_speed); }
    /// Throws out the pump shotgun's spent shell once the shot's play has reached that frame.
    void work_the_pump(double at_frame, sound_id sound);
    /// Fires one shot along `angle`, if the gun is ready and loaded.
    void ai_shoot();
    void start_reload();
    /// Takes what one play of the reload sprite loads out of the reserve, and returns it.
    virtual int take_from_reserve();
    void on_animation_end() override;

    bool canshoot = true;

private:
    void fire_projectiles();
    bool load_rounds();
    void come_to_rest();

    rounds_by_weapon bul;
    bool canclick = false;  ///< The pump shotgun's spent shell is still in it.
    pause_memory play_speed_;
};

}  // namespace gravewick
