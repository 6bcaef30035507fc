#pragma once

#include "world/terrain.h"
#include "world/ways.h"

namespace gravewick {

class jumper;
class ori_bot;
class player;
class zombie_parent;

/// Left comes first here, unlike in `bot_dir`.
enum class ori_dir { standing, left, right };

/// A signpost for the older companion, who goes right in search of a way down to the player, and left on one of these.
class cheat_change_dir final : public terrain {
public:
    static constexpr kind_of<cheat_change_dir, terrain> kind{"cheat_change_dir"};
};

/// The older companion's legs. They move only while there is a zombie to fight or a downed player to help.
class ori_bot_steering {
public:
    explicit ori_bot_steering(ori_bot& owner) : owner_(owner) {}

    void roll_ranges();
    void step(const zombie_parent* enemy);
    void step_on(jumper& pad);

    /// Picks a way at random, and returns the frames for which it will stick to that.
    double wander();
    void turn_if_stuck();
    void measure();

    ori_dir dir = ori_dir::left;
    double seeing_range = 0;  ///< Added to its sight.

private:
    /// The values are its pace, as a share of its walking speed along `dir`.
    enum class gait { backward = -1, still, forward };

    player& hero() const;
    gait fight(const zombie_parent& enemy);
    void jump_over(const zombie_parent& enemy);
    void jump_gaps(const zombie_parent& enemy);
    void follow_player();
    gait help_player();
    void head_for_pad();
    void walk(gait pace);
    void keep_off_walls();
    void head_for(vec2 point);
    void leap();

    ori_bot& owner_;
    bool following = false;
    double distance = 0;       ///< To the player, when it last measured that.
    double jumping_range = 0;  ///< Added to the distance at which it leaps over a zombie.
    double walking_range = 0;  ///< Widens the band in which it neither approaches nor retreats.
    vec2 last_position_;
};

}  // namespace gravewick
