#pragma once

#include <optional>

#include "engine/geometry.h"

namespace drive {

/// Whatever takes one press.
enum class action { none, use, reload, first_gun, second_gun, katana, grenade, dismiss };

/// What the autoplayer wants in one frame, on whichever platform.
struct intent {
    int walk = 0;  ///< -1 is left and 1 is right.
    bool jump = false;
    std::optional<double> aim{};  ///< A direction from the gun.
    bool fire = false;
    action press = action::none;
};

}  // namespace drive
