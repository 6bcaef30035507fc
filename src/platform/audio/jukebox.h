#pragma once

#include <filesystem>
#include <vector>

#include <SDL_mixer.h>

#include "engine/catalogue.h"
#include "platform/audio/speaker.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// Streams music. There is one stream, so of the pieces that are playing only the loudest is heard, the newest among
/// equals; the others wait where they were.
class jukebox {
public:
    jukebox(speaker& device, std::filesystem::path asset_dir) : device_(device), folder_(std::move(asset_dir)) {}

    void play(engine::sound_id music, bool loop, double volume);
    void stop(engine::sound_id music);
    void stop_all();
    void set_volume(engine::sound_id music, double volume);

private:
    struct piece {
        engine::sound_id music;
        bool loop;
        double volume;
        double position = 0;  ///< In seconds; kept while another is heard.
    };

    void forget(engine::sound_id music);
    void follow_loudest();

    speaker& device_;
    std::filesystem::path folder_;
    std::vector<piece> pieces_;  ///< The newest first.
    engine::sound_id heard_;
    owned<Mix_Music, Mix_FreeMusic> stream_;
};

}  // namespace platform
