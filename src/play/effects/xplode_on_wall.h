/*
 * A scorch mark of random size, angle and strength, picked once in `on_create`. Fading happens in
 * `draw`, so its life is measured in drawings.
 */
#pragma once

#include "baked/effects.h"
#include "frame/game_object.h"
#include "play/effects/fading.h"

namespace gravewick {

/// The short-lived scorch of a launcher blast.
class xplode_on_wall final : public game_object {
public:
    static constexpr kind_of<xplode_on_wall, game_object> kind{"xplode_on_wall"};

private:
    static constexpr double smallest = 0.5;
    static constexpr double largest = 2.5;
    static constexpr double faintest = 0.2;
    static constexpr double boldest = 0.8;
    static constexpr double fade_step = 0.1;

    void on_create() override {
        sprite = spr_scorch;
        depth = depths::decal;
        tint = colours::grey;
        scale = uniform(random().real(smallest, largest));
        angle = random().real(360);
        alpha = random().real(faintest, boldest);
    }
    void draw(canvas& canvas) override {
        game_object::draw(canvas);
        // Comes after the drawing, so the first picture has the full starting alpha. A mark that
        // starts at 0.8 is drawn about eight times, one at 0.2 about twice.
        fade_out(*this, fade_step);
    }
};

}  // namespace gravewick
