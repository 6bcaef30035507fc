#pragma once

#include <atomic>

#include "platform/audio/ducker.h"
#include "platform/audio/headroom.h"
#include "platform/audio/leveller.h"
#include "platform/audio/limiter.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The open sound device. Channels are added up as floats, and only the limited sum has to fit. It hears what the
/// effects play, lowers the music under them, and holds a mix that is too loud.
class speaker {
public:
    static constexpr int channel_count = 48;
    static constexpr int sample_rate = 44100;

    /// Throws std::runtime_error when there is none.
    speaker();
    speaker(const speaker&) = delete;
    speaker& operator=(const speaker&) = delete;
    ~speaker();

    void set_volume(double volume) { volume_ = static_cast<float>(volume); }
    /// Of the piece that is heard, before the effects lower it.
    void set_music_volume(double volume) { music_volume_ = static_cast<float>(volume); }
    /// Lets the mix hear the sound that has just started on `channel`.
    void hear(int channel);

private:
    static void add_effect(int channel, void* samples, int length, void* self);
    static void finish_mix(void* self, Uint8* bytes, int length);

    subsystem audio_;
    std::atomic<float> volume_ = 1;
    std::atomic<float> music_volume_ = 1;
    // These belong to the audio thread.
    double effects_ = 0;  ///< What the effects have added to the buffer being mixed, as a sum of squares.
    int music_level_ = -1;
    ducker ducker_;
    leveller leveller_{sample_rate};
    limiter limiter_;
};

/// From 0 to 1, in the mixer library's steps.
int to_mixer_volume(double volume);

}  // namespace platform
