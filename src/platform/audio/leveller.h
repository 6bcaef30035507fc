#pragma once

#include <cmath>
#include <span>

#include "platform/audio/loudness.h"

namespace platform {

/// Turns the whole mix down, slowly, while it is louder than a fight: the wildest fight is held near the others and
/// stays the loudest. Below that it does nothing, and it turns music and effects down alike, so every scene keeps its
/// balance.
class leveller {
public:
    static constexpr double threshold = -23;  ///< LUFS, the loudness of an ordinary fight.
    static constexpr double ratio = 6;        ///< Six LU over it come out as one.

    explicit leveller(double sample_rate) : rate_(sample_rate), left_(sample_rate), right_(sample_rate) {}

    /// The gain for interleaved stereo that will be played at `gain`.
    double follow(std::span<const float> samples, double gain) {
        double power = 0;
        double frames = 0;
        for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
            const double l = left_(gain * samples[left]);
            const double r = right_(gain * samples[left + 1]);
            power += l * l + r * r;
            ++frames;
        }
        if (frames == 0) return gain_;
        const double over = lufs(loudness_.follow(power / frames, frames / rate_) + tiny) - threshold;
        gain_ = over > 0 ? std::pow(10, -over * (1 - 1 / ratio) / 20) : 1;
        return gain_;
    }

private:
    static constexpr double tiny = 1e-12;  ///< Keeps silence a number.

    double rate_;
    k_weighting left_;
    k_weighting right_;
    follower loudness_{1, 3};  ///< Over seconds, as a listener judges a scene.
    double gain_ = 1;
};

}  // namespace platform
