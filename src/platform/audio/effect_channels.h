#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <vector>

#include <SDL_mixer.h>

#include "engine/catalogue.h"
#include "platform/audio/speaker.h"

namespace platform {

/// Plays the sound effects, from memory. When there are too many, the oldest that is no loop gives way.
class effect_channels {
public:
    static constexpr int most_of_one_sound = 4;

    /// Loads in the background; the first `play` waits for that, and throws if a file is missing or broken.
    effect_channels(speaker& device, std::span<const engine::sound_id> sounds, const std::filesystem::path& asset_dir);

    /// Throws as `play` would once the loading is over, but never waits for it.
    void check_files();

    void play(engine::sound_id sound, bool loop, double volume);
    void stop(engine::sound_id sound);
    void stop_all();
    void set_volume(engine::sound_id sound, double volume);

private:
    using sample_bank = std::vector<owned<Mix_Chunk, Mix_FreeChunk>>;

    struct playback {
        engine::sound_id sound{};
        bool loop = false;
        std::uint64_t serial = 0;
    };

    static sample_bank load(std::span<const engine::sound_id> sounds, const std::filesystem::path& asset_dir);
    int channel_for(engine::sound_id sound);

    speaker& device_;
    std::future<sample_bank> loading_;
    sample_bank samples_;
    std::array<playback, speaker::channel_count> channels_{};
    std::uint64_t started_ = 0;
};

}  // namespace platform
