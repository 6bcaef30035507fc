#pragma once

#include "frame/game.h"

namespace gravewick {

/// Moves the view a tenth of the way toward centring on `target`, and keeps it inside the playable part of the room.
void ease_view_toward(game& game, vec2 target);

/// The view's way of following the player: easing, jolts, and a sniper's look ahead.
class follow_camera {
public:
    static void start(game& game, vec2 target);
    /// `look_ahead` is the unit direction in which to lean, or zero.
    void follow(game& game, vec2 target, vec2 look_ahead);

    double shake = 0;  ///< In pixels; it flips its sign and halves in every frame.
    double shake_angle = 0;
};

}  // namespace gravewick
