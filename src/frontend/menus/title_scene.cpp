/*
 * Paints a layered picture whose motion is all worked out from one step counter, age, so no figure
 * keeps a position of its own. Bats, walkers and mist drift left and wrap around, while climbers
 * and gun swing in place. The order of the draw calls sets the depth.
 */
#include "frontend/menus/title_scene.h"

#include <array>

#include "baked/title.h"

namespace gravewick {
namespace {

struct walker {
    sprite_id sprite;
    vec2 start;
    double speed;
};

constexpr std::array<walker, 7> horde{{
    {spr_title_walker, {330, 290}, 0.22},
    {spr_title_limper, {372, 292}, 0.17},
    {spr_title_fatty, {420, 291}, 0.14},
    {spr_title_walker, {462, 293}, 0.25},
    {spr_title_limper, {20, 290}, 0.19},
    {spr_title_walker, {110, 292}, 0.2},
    {spr_title_fatty, {190, 291}, 0.16},
}};
constexpr double steps_per_pixel = 0.7;

/// Leans to and fro about its origin.
struct swayer {
    int frame;
    vec2 feet;
    // The greatest lean to either side.
    double degrees;
    double period;
};

constexpr std::array<swayer, 3> climbers{{{0, {282, 306}, 2, 110}, {1, {222, 284}, 2.5, 84}, {2, {176, 304}, 4, 66}}};

constexpr vec2 survivor_place{92, 176};
constexpr double aim = -9;
constexpr double breath_period = 90;
constexpr vec2 logo_place{316, 102};

constexpr std::array<vec2, 3> bats{{{150, 84}, {176, 96}, {420, 142}}};

}  // namespace

// The period is in steps of age: one of 84 peaks at 21 and crosses the middle again at 42.
double title_scene::swing(double period) const { return std::sin(2 * std::numbers::pi * age / period); }

// Gives start_x at age 0. With a view 480 wide and a margin of 30, x falls from 510 towards -30
// and then starts again at 510, so the jump happens out of view. The speed must not be negative,
// or fmod would carry x past the right end.
double title_scene::drifted(double start_x, double speed, double margin) const {
    const double right = view_size.x + margin;
    return right - std::fmod(right - start_x + age * speed, right + margin);
}

void title_scene::draw(canvas& canvas) {
    constexpr double figure_margin = 30;
    constexpr double bat_speed = 0.6;
    constexpr double flap_speed = 0.3;
    constexpr double mist_speed = 0.15;
    constexpr double mist_y = 296;

    for (const vec2 bat : bats) {
        // The bat's y is also its flapping phase and its bobbing period, which keeps the bats out
        // of step with each other.
        canvas.sprite(spr_title_bat, age * flap_speed + bat.y,
                      {drifted(bat.x, bat_speed, figure_margin), bat.y + 4 * swing(bat.y)});
    }
    for (const walker& each : horde) {
        // The image follows the distance walked, so faster walkers also step faster; start.x
        // shifts the phase between walkers that share a sprite.
        canvas.sprite(each.sprite, age * each.speed * steps_per_pixel + each.start.x,
                      {drifted(each.start.x, each.speed, figure_margin), each.start.y});
    }
    // Painted over the horde and the bats, which therefore pass behind the hill; the climbers come
    // later and stand in front of it.
    canvas.sprite(spr_title_hill, 0, {});
    canvas.sprite(spr_title_survivor, 0, survivor_place);
    canvas.sprite(spr_title_gun, 0, survivor_place, {.angle = aim + 2 * swing(breath_period)});
    for (const swayer& each : climbers) {
        canvas.sprite(spr_title_zombies, each.frame, each.feet, {.angle = each.degrees * swing(each.period)});
    }
    canvas.sprite(spr_title_verge, 0, {});
    for (const double x : {0.0, view_centre.x, view_size.x}) {
        canvas.sprite(spr_title_mist, 0, {drifted(x, mist_speed, spr_title_mist.bounds.right), mist_y});
    }
    canvas.sprite(spr_title_logo, 0, logo_place);
}

}  // namespace gravewick
