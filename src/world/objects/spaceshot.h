#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The carnival's lift. It waits at the top until its switch is found; from then on each ride up is paid for, and it
/// comes down again by itself.
class spaceshot final : public game_object {
public:
    static constexpr kind_of<spaceshot, game_object> kind{"spaceshot"};
    static constexpr double top_stop = 384;
    static constexpr int fare = 100;
    // How far below the lift's origin a rider's is.
    static constexpr double ally_seat = 24;
    static constexpr double zombie_seat = 32;

    spaceshot();

    /// For a rider's contact with the lift.
    void carry(instance& rider, double seat) const;
    void call_down();
    /// Whether it is down at the station, with one of the points above its deck and the other below.
    bool separates(vec2 a, vec2 b) const;

    bool activated = false;

private:
    enum class travel { stopped, rising, descending };

    void step() override;
    void arrive(double at_y);
    void carry_loose_things() const;

    travel way = travel::rising;
    double accelerate = 0;  ///< Its speed.
    int godown = 0;         ///< Frames left to wait at the top.
};

/// The lift's switch, good for one use.
class spaceshot_activate final : public game_object {
public:
    static constexpr kind_of<spaceshot_activate, game_object> kind{"spaceshot_activate"};
    spaceshot_activate();

private:
    void collide() override;
};

}  // namespace gravewick
