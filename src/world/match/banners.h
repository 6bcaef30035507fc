#pragma once

#include "frame/game.h"

namespace gravewick {

/// The three texts that slide over a match: a new round, a new gun, a promotion. A new text for one that is running
/// takes its place without restarting it.
class banners {
public:
    void draw(game& game, canvas& canvas);

private:
    static void draw_round(game& game, canvas& canvas);
    void draw_new_gun(match_signals& signals, canvas& canvas);
    void draw_promotion(match_signals& signals, canvas& canvas);

    // Each falls to below 0 as its banner runs; the first of a match starts further out.
    double new_gun_x = 300;
    double xxx = 300;  ///< The promotion's.
};

}  // namespace gravewick
