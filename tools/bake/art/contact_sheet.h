#pragma once

#include <string>
#include <vector>

#include "bake/art/cache.h"

namespace bake {

/// The sprites that any of the patterns names by group, sheet or sprite; all of them when there is no pattern.
std::vector<sprite> chosen_sprites(const std::vector<source>& sources, const std::vector<std::string>& patterns,
                                   const cache& store);

/// Every frame of the sprites in labelled rows, on as many pages as it takes.
std::vector<image> contact_sheets(const std::vector<sprite>& sprites, double zoom, bool with_masks);

}  // namespace bake
