#pragma once

#include <stdexcept>
#include <string>

#include "drive/headless/headless_game.h"

namespace soak {

/// Something that must always hold does not.
class fault : public std::logic_error {
public:
    fault(gravewick::game& game, const std::string& what);
};

/// Throws a `fault` unless the game, between two frames, is sound: its counts match what exists, nothing has
/// multiplied beyond reason, and every number that places or draws something is finite.
void check_invariants(drive::headless_game& rig);

/// Runs frames, and checks each.
void run_checked(drive::headless_game& rig, int frames = 1);

}  // namespace soak
