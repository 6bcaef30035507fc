#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/ports.h"
#include "platform/audio/effect_channels.h"
#include "platform/audio/jukebox.h"
#include "platform/audio/speaker.h"

namespace platform {

/// The game's sound. Until it is switched on, and when that fails, it takes its orders in silence.
class mixer final : public engine::mixer_port {
public:
    mixer(std::span<const engine::sound_id> sounds, std::filesystem::path asset_dir);

    /// Apart from construction, because it takes a while. Throws std::runtime_error when there is no sound device.
    void switch_on();
    /// Throws std::runtime_error if the loading, which goes on in the background, has met a missing or broken file.
    void check_files();

    void play(engine::sound_id sound, bool loop) override;
    void stop(engine::sound_id sound) override;
    void stop_all() override;
    void set_volume(engine::sound_id sound, double volume) override;
    void set_master_volume(double volume) override;

private:
    struct output {
        output(std::span<const engine::sound_id> sounds, const std::filesystem::path& asset_dir)
            : effects(device, sounds, asset_dir), music(device, asset_dir) {}

        speaker device;
        effect_channels effects;
        jukebox music;
    };

    std::span<const engine::sound_id> sounds_;
    std::filesystem::path folder_;
    std::vector<double> volumes_;
    double master_volume_ = 1;
    std::optional<output> output_;
};

}  // namespace platform
