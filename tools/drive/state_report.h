#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/headless/headless_game.h"

namespace drive {

/// The answer to `state`. It takes the sounds, haptics, message boxes and pages noted since the last one.
nlohmann::ordered_json take_state(headless_game& rig, int frames_run);

}  // namespace drive
