#pragma once

#include "play/sources/weapon_parent.h"

/// How both kinds of companion come upon the wall weapons.
namespace gravewick {

/// What the nearest wall weapon offers, if the companion stands at it.
inline const wall_offer* offer_at_hand(game& game, const instance& companion) {
    constexpr double reach = 10;
    const auto* stand = game.nearest<weapon_parent>(companion.position);
    return stand && companion.distance_to(*stand) < reach ? &stand->offer : nullptr;
}

/// In frames.
inline double stand_check_delay(random_source& random) {
    constexpr double shortest = 20;
    constexpr double longest = 40;
    return random.real(shortest, longest);
}

}  // namespace gravewick
