/*
 * Plays effects on a fixed set of mixer channels and records what each was given. The samples are
 * loaded in the background and handed over through `loading_`, which `check_files` or the first
 * `play` empties, so that later calls need not wait. `play` gets its channel from `channel_for`;
 * stopping a sound or changing its volume goes to every channel recorded with it.
 */
#include "platform/audio/effect_channels.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace platform {

// The background task has its own copy of the path, but its span still refers to the caller's
// sounds, which must last until the loading ends.
effect_channels::effect_channels(speaker& device, std::span<const engine::sound_id> sounds,
                                 const std::filesystem::path& asset_dir)
    : device_(device), loading_(std::async(std::launch::async, load, sounds, asset_dir)) {}

effect_channels::sample_bank effect_channels::load(std::span<const engine::sound_id> sounds,
                                                   const std::filesystem::path& asset_dir) {
    // One slot per sound; those of music stay empty.
    sample_bank bank(sounds.size());
    for (const engine::sound_id sound : sounds) {
        const std::string file = asset_dir / sound->file;
        if (sound->music) {
            // Only opened, so that a broken piece shows now and not in the middle of a match.
            Mix_FreeMusic(or_fail_to("load " + file, Mix_LoadMUS(file.c_str())));
        } else {
            bank.at(sound->index).reset(or_fail_to("load " + file, Mix_LoadWAV(file.c_str())));
        }
    }
    return bank;
}

void effect_channels::check_files() {
    // Waiting for zero seconds only asks whether the task is done; `get` rethrows what `load`
    // threw.
    if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        samples_ = loading_.get();
    }
}

int effect_channels::channel_for(engine::sound_id sound) {
    for (int channel = 0; channel < speaker::channel_count; ++channel) {
        // An idle channel's serial goes back to 0, below that of any started sound.
        if (Mix_Playing(channel) == 0) channels_.at(channel) = {};
    }
    const bool at_its_limit = std::ranges::count(channels_, sound, &playback::sound) >= most_of_one_sound;
    const auto worth = [&](const playback& each) {
        // The smallest wins, compared from left to right. Below the limit that is an idle channel,
        // or else the oldest that is no loop. At the limit, idle channels and other sounds come
        // last: of copies with serials 3, 5, 8 and 9, none a loop, the new one replaces 3.
        return std::tuple(at_its_limit && each.sound != sound, each.loop, each.serial);
    };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
}

void effect_channels::play(engine::sound_id sound, bool loop, double volume) {
    if (loading_.valid()) samples_ = loading_.get();
    const int channel = channel_for(sound);
    channels_.at(channel) = {sound, loop, ++started_};
    constexpr int for_ever = -1;
    Mix_Volume(channel, to_mixer_volume(volume));
    // The count is of repeats after the first pass, so 0 plays once.
    if (Mix_PlayChannel(channel, samples_.at(sound->index).get(), loop ? for_ever : 0) >= 0) device_.hear(channel);
}

void effect_channels::stop(engine::sound_id sound) {
    for (int channel = 0; channel < speaker::channel_count; ++channel) {
        if (channels_.at(channel).sound == sound) Mix_HaltChannel(channel);
    }
}

void effect_channels::stop_all() {
    constexpr int every_channel = -1;
    Mix_HaltChannel(every_channel);
    channels_ = {};
}

void effect_channels::set_volume(engine::sound_id sound, double volume) {
    for (int channel = 0; channel < speaker::channel_count; ++channel) {
        if (channels_.at(channel).sound == sound) Mix_Volume(channel, to_mixer_volume(volume));
    }
}

}  // namespace platform
