#pragma once

#include <algorithm>
#include <utility>

#include "frame/game.h"

/// The few rules of motion that everything in a map shares.
namespace gravewick {

inline constexpr double usual_gravity = 0.5;
inline constexpr double fastest_fall = 10;

inline bool in_room(const game& game, vec2 point) { return rect::at({}, game.room()->size).contains(point); }
inline bool in_air(const instance& body) { return body.free_at({0, 1}); }

/// Pulls it down unless it stands on something.
inline void fall(instance& body, double gravity = usual_gravity, double fastest = fastest_fall) {
    body.gravity = in_air(body) ? gravity : 0;
    body.set_vspeed(std::min(body.vspeed(), fastest));
}

inline void halt(instance& body) {
    body.gravity = 0;
    body.set_speed(0);
}

/// After a contact with something solid: ends a rise or a fall, and closes in on the floor. True if it was a floor.
/// A fall closes the whole gap that its step would have crossed: a body left hanging short of the floor would fall
/// onto it once more and land twice.
inline bool land(instance& body) {
    const double step = body.vspeed();
    const bool onto_floor = step > 0 && !body.free_at({0, step});
    if (onto_floor) body.drop_to_contact(step);
    body.set_vspeed(0);
    return onto_floor;
}

/// The same for a walker whose move to `wanted_x` was taken back. One who only brushed the corner of a ledge in his
/// fall steps onto it or slips past it, where he would otherwise hang in the air for as long as he pushes on.
inline bool land_walker(instance& body, double wanted_x) {
    const double falling = body.vspeed();
    if (land(body)) return true;
    if (falling <= 0) return false;
    if (body.free_at({wanted_x - body.position.x, 0})) {
        body.position.x = wanted_x;
    } else {
        body.position.y += falling;
        body.set_vspeed(falling);
    }
    return false;
}

/// Back the way it came, at half the speed.
inline void rebound(instance& body) { body.launch(body.direction() + 180, body.speed() / 2); }

/// Carries a speed across a pause.
class pause_memory {
public:
    /// The speed to go on with: 0 while play is paused, and afterwards the one it had, unless it was given another.
    double filter(bool paused, double speed) {
        if (paused) {
            if (speed != 0) last_speed = speed;
            return 0;
        }
        const double remembered = std::exchange(last_speed, 0);
        return speed != 0 ? speed : remembered;
    }
    void forget() { last_speed = 0; }

private:
    double last_speed = 0;
};

}  // namespace gravewick
