/*
 * Declares the corpse that takes a walking zombie's place, with a tint each for body, shirt and
 * trousers.
 */
#pragma once

#include "frame/game_object.h"
#include "world/zombies/zombie_types.h"

namespace gravewick {

/// A corpse: it plays its fall and fades.
class headshotdead_zombie final : public game_object {
public:
    static constexpr kind_of<headshotdead_zombie, game_object> kind{"headshotdead_zombie"};
    headshotdead_zombie(const corpse_look& look, vec2 size, bool headless = false);

    // Until this is called, shirt and trousers are drawn untinted.
    void dye(colour zombie_color, colour shirt, colour trousers);

private:
    void on_animation_end() override;
    void step() override;
    // Crossing the view's edge in either direction removes it.
    void on_view_crossed(bool /*inside*/) override { remove(); }
    void collide() override;
    void draw(canvas& canvas) override;
    void slide();

    // Held by reference, so the look must outlive the corpse.
    const corpse_look& look_;
    colour color = colours::white;  ///< The shirt's.
    colour pants = colours::white;
};

}  // namespace gravewick
