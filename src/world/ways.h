#pragma once

#include "engine/geometry.h"

/// Left and right, for the walkers whose direction codes number them differently.
namespace gravewick {

template <class Way>
concept walking_way = requires {
    Way::standing;
    Way::left;
    Way::right;
};

/// 1 for right, -1 for left, and 0 for standing.
template <walking_way Way>
constexpr double sign_of(Way way) {
    if (way == Way::standing) return 0;
    return way == Way::right ? 1 : -1;
}

template <walking_way Way>
constexpr Way opposite(Way way) {
    if (way == Way::standing) return way;
    return way == Way::right ? Way::left : Way::right;
}

/// `standing` when neither point is further right.
template <walking_way Way>
constexpr Way way_to(engine::vec2 from, engine::vec2 to) {
    if (to.x == from.x) return Way::standing;
    return to.x > from.x ? Way::right : Way::left;
}

}  // namespace gravewick
