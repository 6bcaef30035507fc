#pragma once

#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "support/game_test.h"
#include "world/zombies/zombie.h"

namespace gravewick {

/// A match in a bare hall, 2400 wide with its floor at y 448. It has no spawner: it stays in round 1, and holds only
/// what the test puts into it.
class match_test : public game_test {
protected:
    static constexpr double floor_y = 448;
    /// Where the player starts. Whoever stands on the floor has this y.
    static constexpr vec2 start{600, floor_y - 32};
    static const room_layout arena;

    /// Boots if need be, and runs until the player can act and the view has come to rest on him.
    void begin(game_mode mode = game_mode::survival, int companions = 0);

    player& hero() { return one<player>(); }
    handgun& hands() { return one<handgun>(); }

    /// `ahead` pixels right of the start, standing on the floor.
    static constexpr vec2 on_floor(double ahead) { return start + vec2{ahead, 0}; }
    /// Creates a kind by its name; `size` is for terrain.
    instance& place(std::string_view kind, vec2 at, vec2 size = {});
    zombie& add_zombie(double ahead, zombie_type type = zombie_type::civilian, double hp = 1000);
    /// One that hardly moves. The default type has no weak spot.
    zombie& add_dummy(double ahead, zombie_type type = zombie_type::swat, double hp = 1000);

    /// Into the slot in use, with a full magazine.
    void give(gun weapon);
    /// Desktop: puts the mouse on a point of the room and lets the gun follow.
    void aim_at(vec2 point);
    /// Desktop: holds the left button for that many frames.
    void fire(int frames = 1);
};

}  // namespace gravewick
