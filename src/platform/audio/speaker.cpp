#include "platform/audio/speaker.h"

#include <span>
#include <utility>

#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int stereo = 2;
constexpr int samples_per_buffer = 1024;  ///< Less than a frame.

std::span<float> as_samples(void* bytes, int length) {
    return {static_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float)};
}

}  // namespace

speaker::speaker() : audio_(SDL_INIT_AUDIO, "open a sound device") {
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, stereo, samples_per_buffer, nullptr, 0) != 0) {
        fail_to("open a sound device");
    }
    Mix_Init(MIX_INIT_OGG);  // Here, because the game and the loading thread would otherwise race to do it.
    Mix_AllocateChannels(channel_count);
    Mix_SetPostMix(finish_mix, this);
}

speaker::~speaker() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

void speaker::hear(int channel) {
    // A channel forgets this whenever its sound ends; told twice, it would count the sound twice.
    Mix_UnregisterEffect(channel, add_effect);
    Mix_RegisterEffect(channel, add_effect, nullptr, this);
}

void speaker::add_effect(int channel, void* samples, int length, void* self) {
    // The channel's volume is applied after this, as the sound is added to the mix.
    const double volume = static_cast<double>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
    double energy = 0;
    for (const float sample : as_samples(samples, length)) energy += sample * sample;
    static_cast<speaker*>(self)->effects_ += energy * volume * volume;
}

void speaker::finish_mix(void* self, Uint8* bytes, int length) {
    speaker& output = *static_cast<speaker*>(self);
    const std::span<float> samples = as_samples(bytes, length);
    if (samples.empty()) return;
    const double seconds = static_cast<double>(samples.size()) / stereo / sample_rate;

    // The music of this buffer is mixed already: the next one is lowered.
    const double effects = std::exchange(output.effects_, 0) / static_cast<double>(samples.size());
    const int music = to_mixer_volume(output.music_volume_ * output.ducker_.music_gain(effects, seconds));
    if (std::exchange(output.music_level_, music) != music) Mix_VolumeMusic(music);

    const double held = output.leveller_.follow(samples, headroom);
    output.limiter_.process(samples, static_cast<float>(headroom * held * output.volume_));
}

int to_mixer_volume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace platform
