#pragma once

#include "engine/instance.h"
#include "world/ways.h"

namespace gravewick {

class bot;
class jumper;
class search_player;

/// Right comes first here, unlike in `zombie_dir` and `ori_dir`.
enum class bot_dir { standing, right, left };

/// A companion's legs: where it heads, and the walking and jumping that get it there.
class bot_steering {
public:
    static constexpr double myspeed = 4;

    explicit bot_steering(bot& owner) : owner_(owner) {}

    void pick_first_way();
    void step();
    void goto_target();
    void step_on(jumper& pad);

    engine::handle<engine::instance> target;  ///< Its enemy or its scout; the player whenever there is none.
    bot_dir dir = bot_dir::standing;
    bot_dir look_dir = bot_dir::right;
    bool jump = false;  ///< A request, which the next movement grants or drops.

private:
    static constexpr double usual_jump_speed = 8.5;

    engine::vec2 target_position() const;
    search_player* followed_scout() const;
    void follow(search_player& scout);
    void catch_up_with(engine::vec2 point);
    void jump_at_walls(bot_dir way);
    void stop_idling();
    void choose_target();
    void jump_at_gaps();
    void roam();
    void bot_dying() { dir = bot_dir::standing; }
    void bot_movement();
    void walk();
    void take_off();

    bot& owner_;
    bot_dir last_dir = bot_dir::standing;
    bool candir1 = true;  ///< The way right was open in its last movement,
    bool candir2 = true;  ///< and the way left.
    double jump_speed = usual_jump_speed;
    int change_dir = 15;  ///< Frames until it tires of its direction.
    int stuck_timer = 0;  ///< Frames until it may stop idling again.
};

}  // namespace gravewick
