#pragma once

#include <string>
#include <vector>

#include "bake/art/reading.h"
#include "bake/art/sprite.h"

namespace bake {

/// One source for each sheet below the `sprites` folder.
std::vector<source> sheet_sources(const fs::path& folder);

}  // namespace bake
