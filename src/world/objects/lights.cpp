/*
 * Draws lighting as sprites laid over the scene, with depth deciding what they cover. Both kinds
 * of darkness take their strength from the current round, while the lamps and the cave light glow
 * evenly.
 */
#include "world/objects/lights.h"

#include "baked/effects.h"
#include "baked/objects.h"
#include "play/player/player.h"

namespace gravewick {
namespace {

// Divides the round into an opacity: round 3 gives 0.3 and round 10 gives 1. It must stay a
// double, or the division would be in whole numbers.
constexpr double rounds_to_full_dark = 10;
constexpr int glow_frame = 1;
constexpr double glow_alpha = 0.5;
constexpr vec2 bulb{0, 10};
constexpr double least_gloom = 0.2;
constexpr double cone_alpha = 0.2;
constexpr double siren_speed = 0.6;
enum light_frame { cone_glow, gloom };

/// How dark the rounds have made it.
double dusk(const match_state& match) { return match.level / rounds_to_full_dark; }

}  // namespace

void dark_overlay::draw(canvas& canvas) {
    canvas.sprite(spr_dark_overlay, 0, one<player>().position, {.alpha = dusk(match())});
}

void darkness::draw(canvas& canvas) {
    constexpr vec2 size = uniform(1.2);
    // Follows the view at drawing time, so the cone stays in the middle of the screen.
    position = view().centre();
    canvas.sprite(spr_light, gloom, position, {.scale = size, .alpha = least_gloom + dusk(match())});
    // Added on top of the gloom, so it has to come second to brighten what the gloom has darkened.
    canvas.sprite(spr_light, cone_glow, position, {.scale = size, .alpha = cone_alpha, .blend = blend_mode::add});
}

void lamp::draw(canvas& canvas) { canvas.sprite(spr_lamp, glow_frame, position + bulb, {.alpha = glow_alpha}); }

void cave_light::draw(canvas& canvas) {
    canvas.sprite(spr_cave_light, glow_frame, position, {.alpha = glow_alpha, .blend = blend_mode::add});
}

police_car_crash::police_car_crash() {
    sprite = spr_police_car_crash;
    frame_speed = siren_speed;
    depth = depths::wall_light;
}

}  // namespace gravewick
