#pragma once

#include "baked/effects.h"
#include "frame/game_object.h"
#include "play/effects/fading.h"

namespace gravewick {

/// The frames of `spr_prize`.
enum class prize_icon { money = 0, health = 3, grip = 5, max_ammo = 6, adrenaline = 9, cash = 10 };

/// Shows what was just won: it rises and fades.
class prize final : public game_object {
public:
    static constexpr kind_of<prize, game_object> kind{"prize"};
    explicit prize(prize_icon icon = prize_icon::money) {
        sprite = spr_prize;
        frame = code_of(icon);
        frame_speed = 0;
        alpha = first_alpha;
        depth = depths::effect;
        set_vspeed(-rise_speed);
    }

private:
    static constexpr double first_alpha = 2;  ///< Above 1, so that half of its time passes before the fade shows.
    static constexpr double fade_step = 0.1;
    static constexpr double rise_speed = 1;

    void step() override { fade_out(*this, fade_step); }
};

}  // namespace gravewick
