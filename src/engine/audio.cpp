/*
 * Keeps a record for each sound beside the mixer and answers playing() from that record alone.
 * One-shot sounds count down in frames and fades move by a step per frame, so both depend on
 * advance_frame() being called once a frame.
 */
#include "engine/audio.h"

#include <cmath>
#include <utility>

#include "engine/numbers.h"

namespace engine {

audio_system::track& audio_system::track_of(sound_id sound) {
    // Growing may leave blank tracks without a sound. Their volume and goal are both 1, so neither
    // reset() nor advance_frame() passes them to the mixer.
    if (std::cmp_greater_equal(sound->index, tracks_.size())) tracks_.resize(sound->index + 1);
    track& found = tracks_[sound->index];
    found.sound = sound;
    return found;
}

void audio_system::play(sound_id sound) {
    // Half a second gives 15 frames; a sound shorter than one frame still counts as playing for 1.
    track_of(sound).frames_left = std::max(1, static_cast<int>(sound->seconds * frames_per_second));
    mixer_.play(sound, false);
}

void audio_system::play_unless_playing(sound_id sound) {
    if (!playing(sound)) play(sound);
}

void audio_system::loop(sound_id sound) {
    if (!std::exchange(track_of(sound).looping, true)) mixer_.play(sound, true);
}

void audio_system::stop(sound_id sound) {
    if (playing(sound)) mixer_.stop(sound);
    reset(track_of(sound));
}

void audio_system::stop_all() {
    mixer_.stop_all();
    for (track& each : tracks_) reset(each);
}

void audio_system::reset(track& track) {
    if (track.volume != 1) mixer_.set_volume(track.sound, 1);
    track = {.sound = track.sound};
}

bool audio_system::playing(sound_id sound) const {
    if (std::cmp_greater_equal(sound->index, tracks_.size())) return false;
    const track& found = tracks_[sound->index];
    return found.looping || found.frames_left > 0;
}

void audio_system::set_volume(sound_id sound, double volume) {
    track& changed = track_of(sound);
    // Moving the goal too ends a fade in progress.
    changed.volume = changed.goal = volume;
    mixer_.set_volume(sound, volume);
}

void audio_system::fade(sound_id sound, double volume, int milliseconds) {
    track& fading = track_of(sound);
    fading.goal = volume;
    // From 1 to 0 in 1000 milliseconds takes 30 steps of 1/30; a time below one frame makes the
    // whole change a single step.
    fading.fade_step = std::abs(volume - fading.volume) / std::max(1.0, milliseconds * frames_per_second / 1000.0);
}

void audio_system::advance_frame() {
    for (track& each : tracks_) {
        if (each.frames_left > 0) --each.frames_left;
        if (each.volume == each.goal) continue;
        each.volume = approach(each.volume, each.goal, each.fade_step);
        mixer_.set_volume(each.sound, each.volume);
    }
}

}  // namespace engine
