#pragma once

#include "engine/geometry.h"

namespace gravewick {

class bot;

/// A companion's way back to the player. One with nothing else to do that has come no nearer to him for a while has
/// lost its way, and sends out its scout to lead it to him; a scout that it cannot follow is called back, and it roams
/// on its own for a while before it tries again.
class bot_homing {
public:
    static constexpr double lost_distance = 160;  ///< From him, between boxes: farther than this it may be lost,
    static constexpr double home_distance = 64;   ///< and nearer than this it is back.

    explicit bot_homing(bot& owner) : owner_(owner) {}

    void step();
    /// Not fighting, reviving or down, with the player on his feet.
    bool free_to_follow() const;

private:
    bool gains(bool led) const;
    void start_over();

    bot& owner_;
    double nearest = 0;           ///< Its distance from him when it last came nearer,
    engine::vec2 spot;            ///< where it was then,
    int frames_without_gain = 0;  ///< and the time since.
};

}  // namespace gravewick
