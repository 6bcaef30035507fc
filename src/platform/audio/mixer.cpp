/*
 * Sends each order to the music stream or to the effect channels, by `sound->music`. Without an
 * output, orders have no effect except that volumes are remembered, by the sound's index, and used
 * once there is one.
 */
#include "platform/audio/mixer.h"

namespace platform {

mixer::mixer(std::span<const engine::sound_id> sounds, std::filesystem::path asset_dir)
    : sounds_(sounds), folder_(std::move(asset_dir)), volumes_(sounds.size(), 1) {}

void mixer::switch_on() {
    const hushed_errors quiet;
    // If building the output throws, `output_` stays empty and the mixer silent. Otherwise a
    // master volume set earlier takes effect now.
    output_.emplace(sounds_, folder_).device.set_volume(master_volume_);
}

void mixer::check_files() {
    if (output_) output_->effects.check_files();
}

void mixer::play(engine::sound_id sound, bool loop) {
    if (!output_) return;
    const double volume = volumes_.at(sound->index);
    if (sound->music) return output_->music.play(sound, loop, volume);
    output_->effects.play(sound, loop, volume);
}

void mixer::stop(engine::sound_id sound) {
    if (!output_) return;
    if (sound->music) return output_->music.stop(sound);
    output_->effects.stop(sound);
}

void mixer::stop_all() {
    if (!output_) return;
    output_->music.stop_all();
    output_->effects.stop_all();
}

void mixer::set_volume(engine::sound_id sound, double volume) {
    // Stored before anything else, so that a sound which is not playing yet starts at this volume
    // at its next `play`.
    volumes_.at(sound->index) = volume;
    if (!output_) return;
    if (sound->music) return output_->music.set_volume(sound, volume);
    output_->effects.set_volume(sound, volume);
}

void mixer::set_master_volume(double volume) {
    master_volume_ = volume;
    if (output_) output_->device.set_volume(volume);
}

}  // namespace platform
