#pragma once

#include "frame/game_object.h"
#include "play/physics.h"

namespace gravewick {

/// A small thing that is flung into the air and spins as it flies: a casing, a head, a shield.
class debris : public game_object {
protected:
    debris() {
        frame_speed = 0;
        depth = depths::projectile;
    }

    /// Any direction that is not downward.
    double somewhere_up() const { return random().real(180); }

    /// One frame of flight. It is heavier than a walker, and slowed whichever way it flies.
    void tumble() {
        fall(*this, 2 * usual_gravity, 2 * fastest_fall);
        if (speed() > fastest_fall) set_speed(fastest_fall);
        rotate += spin;
    }

    void draw(canvas& canvas) override {
        canvas.sprite(sprite, frame, position, {.angle = rotate, .tint = tint, .alpha = alpha});
    }

    double rotate = 0;  ///< The angle of the picture alone.

private:
    static constexpr double spin = 7;
};

}  // namespace gravewick
