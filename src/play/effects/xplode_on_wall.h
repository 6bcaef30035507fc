#pragma once

#include "baked/effects.h"
#include "frame/game_object.h"

namespace gravewick {

/// The short-lived scorch of a launcher blast.
class xplode_on_wall final : public game_object {
public:
    static constexpr kind_of<xplode_on_wall, game_object> kind{"xplode_on_wall"};

private:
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
        alpha -= 0.1;
        if (at_most(alpha, 0)) remove();
    }
};

}  // namespace gravewick
