#pragma once

#include <vector>

#include "engine/catalogue.h"
#include "engine/ports.h"

namespace engine {

inline constexpr int frames_per_second = 30;

/// Plays sounds, and knows from their lengths which are playing: the answer is the same with any sound card or none.
class audio_system {
public:
    explicit audio_system(mixer_port& mixer) : mixer_(mixer) {}
    audio_system(const audio_system&) = delete;
    audio_system& operator=(const audio_system&) = delete;
    ~audio_system() { stop_all(); }

    void play(sound_id sound);
    void play_unless_playing(sound_id sound);
    /// Does nothing when the sound already loops.
    void loop(sound_id sound);
    /// Also puts the sound's volume back to full, so a track that was faded out is heard the next time.
    void stop(sound_id sound);
    void stop_all();
    bool playing(sound_id sound) const;

    void set_volume(sound_id sound, double volume);
    void fade(sound_id sound, double volume, int milliseconds);
    void set_master_volume(double volume) { mixer_.set_master_volume(volume); }

    void advance_frame();

private:
    struct track {
        sound_id sound;
        int frames_left = 0;
        bool looping = false;
        double volume = 1;
        double goal = 1;
        double fade_step = 0;
    };

    track& track_of(sound_id sound);
    void reset(track& track);

    mixer_port& mixer_;
    std::vector<track> tracks_;  ///< By the sound's index.
};

}  // namespace engine
