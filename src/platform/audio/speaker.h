#pragma once

#include <atomic>

#include "platform/audio/limiter.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The open sound device. Channels are added up as floats, and only the limited sum has to fit.
class speaker {
public:
    static constexpr int channel_count = 48;
    /// Puts a fight at about -22 LUFS, where broadcasts are, and leaves the limiter idle in all but the wildest.
    static constexpr float headroom = 0.45F;

    /// Throws std::runtime_error when there is none.
    speaker();
    speaker(const speaker&) = delete;
    speaker& operator=(const speaker&) = delete;
    ~speaker();

    void set_volume(double volume) { volume_ = static_cast<float>(volume); }

private:
    static void finish_mix(void* self, Uint8* bytes, int length);

    subsystem audio_;
    std::atomic<float> volume_ = 1;
    limiter limiter_;  ///< Belongs to the audio thread.
};

/// From 0 to 1, in the mixer library's steps.
int to_mixer_volume(double volume);

}  // namespace platform
