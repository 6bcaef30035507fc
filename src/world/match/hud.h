#pragma once

#include "world/match/banners.h"

namespace gravewick {

/// Everything that is drawn over a match, paused or not, down to the death screen.
class hud {
public:
    void draw(game& game, canvas& canvas);

private:
    void draw_no_ammo(game& game, canvas& canvas);
    void draw_cash(game& game, canvas& canvas);

    banners banners_;
    int money_amount = 0;        ///< The cash that is shown, which runs after the real one.
    double monneyh_scale = 1.1;  ///< The cash icon's pulse.
    double ammo_alpha = 1;
};

}  // namespace gravewick
