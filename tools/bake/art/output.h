#pragma once

#include "bake/art/cache.h"

namespace bake {

struct output_folders {
    fs::path assets;  ///< For what the game loads.
    fs::path code;    ///< For what it is compiled with.
};

/// The whole bake. Files that come out as they were keep their dates.
void bake_art(const fs::path& assets, const cache& store, const output_folders& out);

}  // namespace bake
