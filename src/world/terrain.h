#pragma once

#include "frame/game_object.h"

/// The rectangles that a map is built of. They are never seen: a map's look is its scenery.
namespace gravewick {

inline constexpr double terrain_cell = 32;

class terrain : public game_fixture {
protected:
    terrain() {
        body = rect::at({}, uniform(terrain_cell));
        visible = false;
        inert = true;
    }
};

/// Whatever stops the player.
class obstacle : public terrain {
public:
    static constexpr kind_of<obstacle, terrain> kind{"obstacle"};

protected:
    obstacle() { is_solid = true; }
};

/// Whatever stops zombies too.
class solid_parent : public obstacle {
public:
    static constexpr kind_of<solid_parent, obstacle> kind{"solid_parent"};
};

/// A wall or floor. It blocks sight, and turns zombies round.
class solid : public solid_parent {
public:
    static constexpr kind_of<solid, solid_parent> kind{"solid"};
};

/// A step, which zombies climb.
class climb_solid final : public solid_parent {
public:
    static constexpr kind_of<climb_solid, solid_parent> kind{"climb_solid"};
};

/// A barrier that zombies pass through.
class player_solid final : public obstacle {
public:
    static constexpr kind_of<player_solid, obstacle> kind{"player_solid"};
};

/// Open air that is no route: it blocks the path grid, and nothing else.
class find_solid final : public terrain {
public:
    static constexpr kind_of<find_solid, terrain> kind{"find_solid"};
    find_solid() { inert = false; }

private:
    enum slot { vanish };
    static constexpr int lifetime = 20;  ///< The grid has long been built by then.

    void on_create() override { arm(vanish, lifetime); }
    void on_timer(int /*slot*/) override { remove(); }
};

/// Footsteps splash in it, and it washes blood away.
class water_block final : public terrain {
public:
    static constexpr kind_of<water_block, terrain> kind{"water_block"};
};

}  // namespace gravewick
