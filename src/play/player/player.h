#pragma once

#include <array>

#include "frame/ally_parent.h"
#include "frame/profile/profile.h"
#include "play/player/follow_camera.h"
#include "play/player/player_health.h"

namespace gravewick {

class handgun;
struct figure;

/// The survivor whom the user steers. A map places him before the weapon handler and the round controller.
class player final : public ally_parent {
public:
    static constexpr kind_of<player, ally_parent> kind{"player"};
    static constexpr double jump_speed = 8;
    static constexpr double wall_gap = 4;  ///< The nearest that he comes to a wall.

    /// A third of the stored level in WWZ, and 0 in the other modes.
    double skill(skill_id id) const { return skill_.at(code_of(id)); }
    double walking_pace() const;
    double body_y() const;

    /// Turns him and his gun.
    void face(bool right);
    /// He kneels beside a companion for longer than any revive takes, unless `reviving` is cleared first.
    void kneel_to_revive();

    using game_object::game;

    player_health health{*this};
    follow_camera camera;
    marksmanship shooting;
    int headshots = 0;      ///< In this match.
    double reva_image = 0;  ///< The frame of his hands while he kneels.

    bool dual_wield = false;
    bool molo = false;  ///< His grenades are molotovs.
    bool immortal = false;
    bool in_debug = false;

private:
    enum slot {
        store_shooting = player_health::slot_count,
        stand_up,
        footstep,
        check_awards,
        spend_accessories,
        restore_quick_save
    };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void on_outside_room() override;
    void collide() override;
    void end_step() override;
    void draw(canvas& canvas) override;

    void unpack_accessories();
    void pay_for_accessories();
    void read_weapon_keys();
    void read_pause_keys();
    void player_moving();
    void keep_clear_of_walls();
    void sound_footstep();
    void freeze();
    void player_trophys();
    void player_draw(canvas& canvas, const figure& look);
    void draw_player_reviving(canvas& canvas, const figure& look);
    void draw_player_shadows(canvas& canvas) const;
    void work_second_pistol(canvas& canvas, const handgun& hands);

    std::array<double, skill_count + 1> skill_{};
    int start_kills = 0;
    bool item_check = false;  ///< The accessories of this match have been paid for.
};

}  // namespace gravewick
