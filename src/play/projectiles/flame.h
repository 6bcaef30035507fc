#pragma once

#include "frame/game_object.h"

namespace gravewick {

class zombie_parent;

enum class flame_source {
    flamethrower,  ///< Swells as it flies, does the real damage and sets zombies alight.
    burning,       ///< Rises from a zombie, and passes the fire on for as long as it lies on one.
    molotov,       ///< Shrinks away quickly, and hurts.
    floor_flame,   ///< Creeps along the ground where a molotov burst.
    dragonbreath,
};

/// One tongue of fire. Only so many live at once; one too many is gone as soon as it is made.
class flame final : public game_object {
public:
    static constexpr kind_of<flame, game_object> kind{"flame"};
    /// A floor this far below a flame carries it.
    static constexpr vec2 ground_probe{0, 8};

    explicit flame(flame_source from = flame_source::dragonbreath) : source(from) {}

    void burn_for(int frames) { arm(burn_out, frames); }
    void make_upgraded();

private:
    enum slot { burn_out };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void on_outside_room() override { remove(); }
    void collide() override;
    void draw(canvas& canvas) override;
    void on_destroy() override { --match().flames; }

    /// Out of the flamethrower.
    bool shooted() const { return source == flame_source::flamethrower; }
    void creep();
    void burn(zombie_parent& victim);
    void scorch(zombie_parent& victim, bool as_flame_kill);
    void set_alight(vec2 at, int frames);

    flame_source source;
    bool upgrade = false;
    double turn_ = 0;  ///< Of the picture alone.
};

}  // namespace gravewick
