#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/signal.h"

namespace bake::sound {

/// How long one round of an ABC score lasts, by its tempo and its "%%loop BEATS" line.
double loop_seconds(const std::string& score);

/// Plays a score into a stereo signal that repeats without a seam.
samples render_music(const std::string& score, const std::filesystem::path& soundfont);

std::string to_ogg(const samples& stereo);

}  // namespace bake::sound
