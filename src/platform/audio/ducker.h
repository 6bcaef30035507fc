#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/loudness.h"

namespace platform {

/// How loud the music plays, from what the effects play over it. A piece is baked to be heard alone, as in the menus,
/// the pause and the death screen; under a fight's gunfire it sits 10 dB lower, where the effects were balanced against
/// it, and between the two it gives way as the effects grow. It never goes lower, so a wilder fight keeps the balance.
class ducker {
public:
    /// Of a fight's gunfire, as the channels add it up: a mean square of -20 dBFS.
    static constexpr double gunfire = 0.01;
    /// Of the music's power, under gunfire and anything louder.
    static constexpr double under_gunfire = 0.1;

    /// The music's gain, given the mean square of the effects over the last `seconds`.
    double music_gain(double effects, double seconds) {
        const double heard = effects_.follow(std::min(effects, gunfire), seconds);
        return std::sqrt(std::max(under_gunfire, 1 / (1 + (1 / under_gunfire - 1) * heard / gunfire)));
    }

private:
    follower effects_{0.25, 1};  ///< Quick to make way; back soon after, not between two shots.
};

}  // namespace platform
