#pragma once

#include <algorithm>

namespace gravewick {

/// How long a pickup lies before it is gone: it starts to blink after a while, and fades in its last frames.
class shelf_life {
public:
    explicit shelf_life(int frames) : left_(frames) {}

    /// One frame of play. False when the time is up.
    bool tick() {
        ++age_;
        return --left_ > 0;
    }

    /// Of the pickup's plain layer.
    double alpha() const {
        const bool blinked_off = age_ >= first_blink && (age_ - first_blink) / blink_frames % 2 == 0;
        return blinked_off ? 0 : std::min(1.0, left_ / fade_frames);
    }

private:
    static constexpr int first_blink = 191;
    static constexpr int blink_frames = 10;
    static constexpr double fade_frames = 10;

    int age_ = 0;
    int left_;
};

}  // namespace gravewick
