#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace bake::sound {

struct catalogue_entry {
    std::string name;
    double seconds;
    bool music;

    /// Relative to the baked asset folder.
    [[nodiscard]] std::string file() const { return music ? "music/" + name + ".ogg" : "sounds/" + name + ".wav"; }
};

/// Writes the C++ through which the game names its sounds.
void write_catalogue(std::span<const catalogue_entry> entries, const std::filesystem::path& folder);

}  // namespace bake::sound
