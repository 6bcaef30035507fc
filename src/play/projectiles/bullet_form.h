#pragma once

namespace gravewick {

enum class bullet_form {
    plain,
    blade,         ///< The BG guns' spinning disc.
    dragonbreath,  ///< A burning pellet.
    crossbow,
    megu,    ///< Turns a zombie into bait.
    rocket,  ///< Leaves a blast wherever it ends.
    alien,   ///< The GiGaGirlGannon's bolt.
};

}  // namespace gravewick
