#pragma once

#include "frame/game.h"

namespace gravewick {

/// One frame of fading away. It is removed once nothing is left to see.
inline void fade_out(instance& thing, double step) {
    thing.alpha -= step;
    if (at_most(thing.alpha, 0)) thing.remove();
}

}  // namespace gravewick
