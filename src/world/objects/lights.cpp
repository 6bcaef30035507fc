#include "world/objects/lights.h"

#include "baked/effects.h"
#include "baked/objects.h"
#include "play/player/player.h"

namespace gravewick {
namespace {

constexpr double rounds_to_full_dark = 10;
constexpr int glow_frame = 1;
enum light_frame { cone_glow, gloom };

}  // namespace

void dark_overlay::draw(canvas& canvas) {
    canvas.sprite(spr_dark_overlay, 0, one<player>().position, {.alpha = match().level / rounds_to_full_dark});
}

void darkness::draw(canvas& canvas) {
    constexpr vec2 size = uniform(1.2);
    position = view().centre();
    canvas.sprite(spr_light, gloom, position, {.scale = size, .alpha = 0.2 + match().level / rounds_to_full_dark});
    canvas.sprite(spr_light, cone_glow, position, {.scale = size, .alpha = 0.2, .blend = blend_mode::add});
}

void lamp::draw(canvas& canvas) { canvas.sprite(spr_lamp, glow_frame, position + vec2{0, 10}, {.alpha = 0.5}); }

void cave_light::draw(canvas& canvas) {
    canvas.sprite(spr_cave_light, glow_frame, position, {.alpha = 0.5, .blend = blend_mode::add});
}

police_car_crash::police_car_crash() {
    sprite = spr_police_car_crash;
    frame_speed = 0.6;
    depth = depths::wall_light;
}

}  // namespace gravewick
