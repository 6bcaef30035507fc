#pragma once

#include "engine/canvas.h"

namespace gravewick {

class bot;

/// The arrows that tell the player where a companion is, each with the companion's portrait.
class help_arrows {
public:
    explicit help_arrows(const bot& owner) : owner_(owner) {}

    void bob();
    /// For a downed companion: red, and fading as it bleeds out.
    void draw_help_me_arrow(engine::canvas& canvas) const;
    /// For one that is on its way to the downed player from beyond the view: yellow.
    void draw_help_u_arrow(engine::canvas& canvas) const;

private:
    bool out_of_view() const;
    void point_from_player(engine::canvas& canvas, engine::colour tint, double alpha) const;
    void draw_portrait(engine::canvas& canvas, engine::vec2 at, const engine::sprite_style& style) const;

    const bot& owner_;
    int bob_phase_ = 0;
};

}  // namespace gravewick
