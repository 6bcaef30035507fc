#pragma once

#include "engine/instance.h"

namespace gravewick {

class bot;
class zombie_parent;

/// What a companion watches, and how far from it it likes to stand. Distances are between boxes.
class bot_perception {
public:
    explicit bot_perception(bot& owner) : owner_(owner) {}

    /// Every companion has distances of its own, so that they do not bunch up in a fight.
    void roll_distances();
    /// Watches the nearest zombie, keeps its distance from one in sight, and tells the gun.
    void check_enemy();

    engine::handle<zombie_parent> enemy;
    bool see_enemy = false;
    double d_to_player = 0;  ///< As of the last look round, which comes every few frames.

private:
    void look_round();
    bool in_sight(const zombie_parent& zombie, double d_to_enemy) const;
    void keep_distance(zombie_parent& zombie, double d_to_enemy);

    bot& owner_;
    int update_enemy = 0;  ///< Frames until the next look round.
    double d_s_enemy = 0;  ///< It sees this far,
    double d_f_enemy = 0;  ///< closes in from this far,
    double d_r_enemy = 0;  ///< and retreats from anything nearer than this.
};

}  // namespace gravewick
