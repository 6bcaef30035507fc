/*
 * Shows earned points for a short while: each step fades and lifts the text, and the object
 * removes itself once its alpha is used up. Drawing takes the column from the hero and the height
 * from the view's centre, so the text follows him sideways only.
 */
#include "frame/awards/vok_points_ingame.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "frame/ally_parent.h"
#include "frame/feedback.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

// Starting above 1 delays the fade: 25 steps bring it down to 1 and ten more to 0, by when the
// text has risen 52.5.
constexpr double first_alpha = 3.5;
constexpr double fade_step = 0.1;
constexpr double rise_speed = 1.5;

}  // namespace

void vok_points_ingame::on_create() {
    depth = depths::notice;
    alpha = first_alpha;
    play_vibration(game(), haptic::award);
}

void vok_points_ingame::step() {
    alpha -= fade_step;
    yy += rise_speed;
    if (at_most(alpha, 0)) remove();
}

void vok_points_ingame::draw(canvas& canvas) {
    if (!match().hero) return;
    const vec2 anchor{match().hero->position.x, view().centre().y - yy};
    text_outline(canvas, "+" + std::to_string(coins), anchor - vec2{30, font3.line_height / 2},
                 {.font = font3, .alpha = alpha});
    canvas.sprite(spr_vok_points_icon, 0, anchor + vec2{20, 0}, {.scale = uniform(0.5), .alpha = alpha});
}

}  // namespace gravewick
