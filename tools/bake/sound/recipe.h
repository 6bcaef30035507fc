#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/words.h"

/// Reads the recipe files that assets/sounds/README.md describes.
namespace bake::sound {

struct layer {
    std::vector<double> starts;  ///< Seconds; the layer sounds once at each.
    double level;                ///< Its peak in dB, against the other layers.
    words chain;
};

struct recipe {
    std::string file;
    std::string name;
    double peak;              ///< dBFS.
    double loop_seconds = 0;  ///< 0 for a sound that plays once.
    std::vector<layer> layers = {};
    words finish = {};  ///< Effects on the mix of the layers.

    /// Everything that decides how it sounds, as text.
    [[nodiscard]] std::string fingerprint() const;
};

/// Takes the text of each file by its name. Parts are shared between the files, and come back expanded.
std::vector<recipe> read_recipes(const std::map<std::string, std::string>& files);

}  // namespace bake::sound
