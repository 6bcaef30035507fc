#pragma once

#include "frame/game_object.h"
#include "play/physics.h"

namespace gravewick {

/// Something that flies, bounces and ends in a blast. It then wears `spr_xplode`, whose mask is the blast's extent,
/// until that has played. A blast does not hurt zombies itself: it tells them to look for the nearest one.
class thrown_object : public game_object {
public:
    void detonate_in(int frames) { arm(detonation, frames); }

    /// For a blast that nothing was thrown for: it goes off in the next frame, with no grenade to be seen first.
    void go_off_unseen() {
        visible = false;
        detonate_in(1);
    }

    bool xplode = false;  ///< It has blown.

protected:
    enum slot { detonation, first_free_slot };

    thrown_object(sprite_id picture, double bounce_damping);

    /// `physic_step` while play runs. It hangs still during a pause, and then goes on at the speed it had.
    void fly();
    /// One frame of flight: gravity, spin, and bouncing off upright walls.
    void physic_step();
    /// The bounce off a floor or ceiling.
    void physic_collision_solid();
    /// One pulse of the blast, which may be repeated.
    void blow_up(double size);
    /// Whether he is less than `reach` from the blast, with no wall between.
    bool reaches_player(double reach) const;

    void on_animation_end() override;
    void on_outside_room() override { remove(); }

    double image_anglee = 0;  ///< The spin, of the picture alone.

private:
    void spin();

    double weight;  ///< Divides the speed at every bounce.
    pause_memory flight_speed_;
};

/// Has every zombie measure its distance to the nearest blasts in the next frame.
void alert_zombies_to_blast(game& game);

}  // namespace gravewick
