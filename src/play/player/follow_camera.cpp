/*
 * Steers the view's corner, which is kept in the game: it is eased toward the target, held inside
 * the room, and then pushed by jolt and lean.
 */
#include "play/player/follow_camera.h"

namespace gravewick {
namespace {

constexpr double easing = 0.1;
constexpr double leftmost = 170;
constexpr double first_left = 180;
constexpr double zoom = 5;

vec2 kept_in_room(const game& game, vec2 corner) {
    const vec2 last = game.room()->size - view_size;
    // The lower limit is applied last, so it wins in a room too narrow for both.
    return {std::max(leftmost, std::min(corner.x, last.x)), std::max(0.0, std::min(corner.y, last.y))};
}

}  // namespace

void ease_view_toward(game& game, vec2 target) {
    game.view_corner = kept_in_room(game, game.view_corner + (target - game.view().centre()) * easing);
}

void follow_camera::start(game& game, vec2 target) {
    game.view_corner = kept_in_room(game, {first_left, target.y - view_centre.y});
}

void follow_camera::follow(game& game, vec2 target, vec2 look_ahead) {
    // Halved before it is used: a shake of 5 moves the view by -2.5, then by 1.25.
    shake = about(shake, 0) ? 0 : -shake / 2;
    ease_view_toward(game, target);
    // Added after the limits, so jolt and lean may pass them. Against an easing of a tenth, a
    // steady sideways lean of 5 a frame settles about 50 pixels ahead.
    game.view_corner += heading(shake_angle, shake) + vec2{look_ahead.x * zoom, look_ahead.y * zoom / 2};
}

}  // namespace gravewick
