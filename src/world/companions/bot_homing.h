#pragma once

#include "engine/geometry.h"

namespace gravewick {

class bot;
class search_player;

/// A companion's way back to the player. One with nothing else to do that has come no nearer to him for a while has
/// lost its way, and sends out its scout to lead it to him. A scout under which it comes no nearer to him along the
/// route while he stands, such as one that keeps it bouncing on a pad, is called back, and the companion makes its
/// own way for a while before it tries again.
class bot_homing {
public:
    static constexpr double lost_distance = 160;  ///< From him, between boxes: farther than this it may be lost,
    static constexpr double home_distance = 64;   ///< and nearer than this it is back.

    explicit bot_homing(bot& owner) : owner_(owner) {}

    void step();
    /// Not fighting, reviving or down, with the player on his feet.
    bool free_to_follow() const;

private:
    /// How its way to him is measured. Only like measures tell whether it came nearer.
    enum class measure_by {
        gap,        ///< Between its box and his.
        scout_gap,  ///< From it to him, while its scout has no route.
        route,      ///< Along its scout's route, which may first go the other way or up.
    };

    search_player* leader() const;
    measure_by measure() const;
    double way_to_him() const;
    bool gains() const;
    void start_over();

    bot& owner_;
    bool astray = false;                    ///< It has been farther than the lost distance, and not back since.
    measure_by measure_ = measure_by::gap;  ///< When it last came nearer,
    double nearest = 0;                     ///< how far it then had to go to him,
    engine::vec2 spot;                      ///< where it was,
    engine::vec2 his_spot;                  ///< where he was,
    int frames_without_gain = 0;            ///< and the time since.
};

}  // namespace gravewick
