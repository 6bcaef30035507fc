#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

/// Turns a mix down the moment it would clip, and lets it recover over a fifth of a second or so.
class limiter {
public:
    static constexpr float ceiling = 0.95F;

    /// `samples` are interleaved stereo; `gain` applies first.
    void process(std::span<float> samples, float gain) {
        constexpr float recovery_per_sample = 1.0F / 8000;
        for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
            const float peak = gain * std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
            share_ += (1 - share_) * recovery_per_sample;
            if (peak * share_ > ceiling) share_ = ceiling / peak;
            samples[left] *= gain * share_;
            samples[left + 1] *= gain * share_;
        }
    }

private:
    float share_ = 1;
};

}  // namespace platform
