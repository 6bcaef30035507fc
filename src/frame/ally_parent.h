#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The box of everyone who walks upright: feet 32 below the origin, and room to spare in a doorway.
inline constexpr rect walker_body{-9, -28, 9, 32};

/// Nobody walks left of this; beyond it is where the first zombies come from.
inline constexpr double map_left_limit = 200;

/// A revive's progress, for the player and the companions alike.
inline constexpr double revive_per_frame = 3;
inline constexpr double revive_complete = 100;

/// The player and the companions: whom zombies hunt, and who collects money.
class ally_parent : public game_object {
public:
    static constexpr kind_of<ally_parent, game_object> kind{"ally_parent"};
    static constexpr double full_health = 10;

    bool is_up() const { return hp > 0; }

    double hp = full_health;
    bool reviving = false;  ///< Kneels beside someone who is down.

protected:
    ally_parent() { body = walker_body; }
};

}  // namespace gravewick
