/*
 * Moves a walker's box from the goal in strides of 8 pixels, and takes the first move that
 * applies: drop, finish, go ahead, climb one cell or turn back. The stride limit also counts drops
 * and turns, so the search ends even in a closed room.
 */
#include "world/zombies/way_in.h"

#include "frame/ally_parent.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double stride = 8;
constexpr int most_strides = 300;
constexpr double sight_margin = 48;

}  // namespace

std::optional<way_in> find_way_in(game& game, const rect& body, vec2 goal, double side) {
    const auto is_free = [&](vec2 place) { return game.free_of_solids(walker_body.moved(place)); };
    const rect in_sight = game.view().grown(sight_margin);
    vec2 at = goal;
    for (int strides = 0; strides < most_strides; ++strides) {
        const vec2 ahead = at + vec2{side * stride, 0};
        const vec2 step_up = ahead - vec2{0, terrain_cell};
        // Dropping comes first, so a place in mid-air is not accepted.
        if (is_free(at + vec2{0, stride})) {
            at.y += stride;
        } else if (!in_sight.contains(at) && game.free_of_solids(body.moved(at))) {
            // The walker must come back the way the search went, hence the opposite side.
            return way_in{at, -side};
        } else if (is_free(ahead)) {
            at = ahead;
        } else if (is_free(step_up)) {
            at = step_up;
        } else {
            side = -side;
        }
    }
    return std::nullopt;
}

}  // namespace gravewick
