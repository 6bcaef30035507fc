#pragma once

#include "frame/game.h"

namespace gravewick {

/// The level, the experience and the balance at the top of the menus.
class profile_header {
public:
    static void draw_rank(canvas& canvas, const profile_state& profile);
    /// With its coin, which turns now and then.
    void draw_balance(canvas& canvas, const profile_state& profile);

private:
    static constexpr int coin_rest = 60;

    void turn_coin();

    int pojo_timer = coin_rest;  ///< Frames until the coin turns.
    int pojo_image = 0;          ///< The coin's frame.
};

}  // namespace gravewick
