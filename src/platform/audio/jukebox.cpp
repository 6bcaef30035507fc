/*
 * Keeps a list of the pieces in play and one open stream, for the loudest. Orders change the list,
 * then `follow_loudest` brings the stream into line with it. `heard_` is either empty or a piece
 * in that list.
 */
#include "platform/audio/jukebox.h"

#include <algorithm>
#include <string>

namespace platform {

void jukebox::play(engine::sound_id music, bool loop, double volume) {
    forget(music);
    // `max_element` returns the first among equals, so the front place lets the newest win.
    pieces_.insert(pieces_.begin(), {music, loop, volume});
    follow_loudest();
}

void jukebox::stop(engine::sound_id music) {
    forget(music);
    follow_loudest();
}

void jukebox::stop_all() {
    forget(heard_);
    pieces_.clear();
}

void jukebox::set_volume(engine::sound_id music, double volume) {
    const auto found = std::ranges::find(pieces_, music, &piece::music);
    if (found == pieces_.end()) return;
    found->volume = volume;
    follow_loudest();
}

void jukebox::forget(engine::sound_id music) {
    std::erase_if(pieces_, [music](const piece& each) { return each.music == music; });
    if (music != heard_) return;
    stream_.reset();
    heard_ = {};
}

void jukebox::follow_loudest() {
    // A piece that has run to its end leaves the list here, or it could be chosen again.
    if (heard_ && Mix_PlayingMusic() == 0) forget(heard_);
    if (pieces_.empty()) return;
    const piece& loudest = *std::ranges::max_element(pieces_, {}, &piece::volume);
    // Set before the return below, so that a new volume also reaches the piece already heard.
    device_.set_music_volume(loudest.volume);
    if (loudest.music == heard_) return;

    // Must be read before the reset below, which frees the old stream.
    if (heard_) std::ranges::find(pieces_, heard_, &piece::music)->position = Mix_GetMusicPosition(stream_.get());
    const std::string file = folder_ / loudest.music->file;
    stream_.reset(or_fail_to("load " + file, Mix_LoadMUS(file.c_str())));
    heard_ = loudest.music;
    constexpr int for_ever = -1;
    // SDL_mixer gives -1 for a position it cannot tell; the piece then starts from the beginning.
    Mix_FadeInMusicPos(stream_.get(), loudest.loop ? for_ever : 1, 0, std::max(0.0, loudest.position));
}

}  // namespace platform
