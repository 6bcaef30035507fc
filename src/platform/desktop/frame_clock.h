#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio.h"

namespace platform {

/// Holds a loop to the game's frame rate by sleeping.
class frame_clock {
public:
    /// Whether the next frame is due already.
    bool behind() const { return clock::now() > due_; }

    void wait_for_next_frame() {
        const clock::time_point now = clock::now();
        work_ += (now - woken_ - work_) * smoothing;
        // A short delay is made up for. A long one, such as loading a room, is written off.
        if (now - due_ > longest_debt) due_ = now;
        std::this_thread::sleep_until(due_);
        due_ += period;
        woken_ = clock::now();
    }

    /// The frames a second that the loop would reach without waiting.
    double possible_rate() const { return 1 / std::max(work_.count(), 1e-4); }

private:
    using clock = std::chrono::steady_clock;
    static constexpr clock::duration period = clock::duration(std::chrono::seconds(1)) / engine::frames_per_second;
    static constexpr clock::duration longest_debt = 2 * period;
    static constexpr double smoothing = 0.1;

    clock::time_point woken_ = clock::now();
    clock::time_point due_ = woken_ + period;
    std::chrono::duration<double> work_ = period;
};

}  // namespace platform
