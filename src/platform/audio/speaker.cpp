#include "platform/audio/speaker.h"

#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int samples_per_buffer = 1024;  ///< Less than a frame.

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

void speaker::finish_mix(void* self, Uint8* bytes, int length) {
    speaker& output = *static_cast<speaker*>(self);
    output.limiter_.process({reinterpret_cast<float*>(bytes), length / sizeof(float)}, headroom * output.volume_);
}

int to_mixer_volume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace platform
