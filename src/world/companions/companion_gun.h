#pragma once

#include <array>

#include "play/physics.h"
#include "play/weapons/ally_gun.h"
#include "play/weapons/weapon_table.h"

namespace gravewick {

class zombie_parent;

/// What the guns of both kinds of companion share: a magazine for each weapon, the shot, and the reload. Playing the
/// held sprite is firing, so its length is the time between two shots.
class companion_gun : public ally_gun {
public:
    static constexpr kind_of<companion_gun, ally_gun> kind{"companion_gun"};

    /// Changes to that weapon, with whatever its magazine holds.
    void take(weapon_id id);
    void arm_with(weapon_id id) override;
    int cur_w_bul() const { return bul.at(code_of(weapon)); }

    weapon_id weapon = weapon_id::pistol;
    int goodnes = 3;  ///< Compared with that of a wall weapon or the fridge.
    handle<zombie_parent> enemy;

protected:
    companion_gun();

    /// For the start of a step: holds the picture during a pause, and works the pump shotgun's slide at that frame.
    void work_action(double pump_frame, sound_id pump_sound);
    /// Fires one shot along `angle`, if the gun is ready and loaded.
    void ai_shoot();
    void start_reload();
    /// Takes what one play of the reload sprite loads out of the reserve, and returns it.
    virtual int draw_rounds();
    void on_animation_end() override;

    bool canshoot = true;

private:
    void fire_projectiles();
    bool load_rounds();
    void come_to_rest();

    std::array<int, weapon_count + 1> bul{};
    bool canclick = false;  ///< The pump shotgun's spent shell is still in it.
    pause_memory play_speed_;
};

}  // namespace gravewick
