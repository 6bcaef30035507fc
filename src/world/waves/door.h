#pragma once

#include <vector>

#include "world/terrain.h"

namespace gravewick {

/// A wall that can be bought away. All doors share one price, which rises with each that goes, and each opens spawn
/// points on its far side. A trap door blows up by itself in a later round. Its origin is the middle of its left edge.
class door final : public solid {
public:
    static constexpr kind_of<door, solid> kind{"door"};
    door();

    void add_spawn(vec2 point) { spawns.push_back(point); }

    std::vector<vec2> spawns;  ///< A door without any takes the nearest `spawn_place`.
    bool trap_door = false;

private:
    enum slot { blow_up };

    void on_create() override;
    void set_up(const placement& placement) override;
    void on_animation_end() override { remove(); }
    void on_timer(int slot) override;
    void step() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;

    void count_down_trap();
    void open_spawn_points();

    bool do_destroy = false;  ///< It has been bought, and is rolling up.
    double destroy_open = 1;  ///< What is left of its height.
    double xplode = 0;        ///< The opacity of a trap's warning flash.
    bool xploded = false;
};

}  // namespace gravewick
