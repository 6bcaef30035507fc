#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/affine.h"
#include "bake/art/clip.h"

namespace bake {

struct posed_bone {
    std::string name;
    affine place;  ///< Of its picture, from the figure's origin.
    double alpha;
    std::optional<json> picture;  ///< In place of the look's.
};

/// The bones of a rig at one phase of a clip, in drawing order. `moved` gives bones another "at".
std::vector<posed_bone> pose(const json& rig, const json& moved, const clip& motion, double phase);

}  // namespace bake
