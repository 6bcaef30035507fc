#pragma once

#include "baked/effects.h"
#include "frame/game_object.h"

namespace gravewick {

/// The frames of `spr_prize`.
enum class prize_icon { money = 0, health = 3, grip = 5, max_ammo = 6, adrenaline = 9, cash = 10 };

/// Shows what was just won: it rises, stands for a moment and fades.
class prize final : public game_object {
public:
    static constexpr kind_of<prize, game_object> kind{"prize"};
    explicit prize(prize_icon icon = prize_icon::money) {
        sprite = spr_prize;
        frame = code_of(icon);
        frame_speed = 0;
        alpha = 2;
        depth = depths::effect;
        set_vspeed(-1);
    }

private:
    void step() override {
        alpha -= 0.1;
        if (at_most(alpha, 0)) remove();
    }
};

}  // namespace gravewick
