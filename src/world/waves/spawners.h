#pragma once

#include "frame/game_object.h"

/// The wave engine. It goes on while play is paused; the zombies that it makes meanwhile stand still.
namespace gravewick {

/// The main spawner. It starts a round as soon as the last is dead, fills it at a zombie a frame, and queues those
/// that the live limit has no room for.
class zombie_spawn final : public game_object {
public:
    static constexpr kind_of<zombie_spawn, game_object> kind{"zombie_spawn"};

private:
    enum slot { fill, release };

    void on_timer(int slot) override;
    void step() override;
    void fill_one();
    void release_one();
};

/// Marks a spawn point that is live, where stray zombies are put and the tank enters.
class spawn_spot final : public game_object {
public:
    static constexpr kind_of<spawn_spot, game_object> kind{"spawn_spot"};
};

/// Marks where a door's spawn point is to be.
class spawn_place final : public game_object {
public:
    static constexpr kind_of<spawn_place, game_object> kind{"spawn_place"};
};

/// A spawn point behind an opened door. It helps the main spawner while it is out of sight.
class spawn_here final : public game_object {
public:
    static constexpr kind_of<spawn_here, game_object> kind{"spawn_here"};

    void join_the_fill() { arm(fill_echo, 1); }
    void join_the_release() { arm(release_echo, 1); }

private:
    enum slot { fill_echo, view_test, release_echo };

    void on_create() override;
    void on_timer(int slot) override;
    void set_active(bool active);

    handle<spawn_spot> marker_;  ///< It is active while it has one.
    double dt_to_player = 0;     ///< When its door opened.
};

/// The live spawn point nearest to `point`, or else the main spawner.
const instance* entrance_nearest(game& game, vec2 point);

}  // namespace gravewick
