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
    static constexpr double fade_step = 0.1;

    void on_create() override {
        sprite = spr_scorch;
        depth = depths::decal;
        tint = colours::grey;
        scale = uniform(random().real(0.5, 2.5));
        angle = random().real(360);
        alpha = random().real(0.2, 0.8);
    }
    void draw(canvas& canvas) override {
        game_object::draw(canvas);
        fade_out(*this, fade_step);
    }
};

}  // namespace gravewick
