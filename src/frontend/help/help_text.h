#pragma once

#include <string>
#include <vector>

#include "frame/choices.h"

namespace gravewick {

struct help_passage {
    double y;  ///< From the top of the page.
    std::string text;
};

/// Each passage begins below its headline or picture, and names the controls of that platform.
std::vector<help_passage> help_text(platform_kind platform);

}  // namespace gravewick
