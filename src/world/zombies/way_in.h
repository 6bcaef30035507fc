#pragma once

#include <optional>

#include "frame/game.h"

namespace gravewick {

/// A place just out of sight, and the way to walk from there.
struct way_in {
    vec2 place;
    double heading;  ///< -1 is left and 1 is right.
};

/// Follows the floor from a walker at `goal`, first to the `side` given, up steps, down drops and back from walls,
/// until it has left the view and has room for `body`. Nothing where it never does.
std::optional<way_in> find_way_in(game& game, const rect& body, vec2 goal, double side);

}  // namespace gravewick
