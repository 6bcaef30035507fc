/*
 * Lets a reward fall and bounce until an ally is near, then sends it to the HUD's cash icon, where
 * the money is added. The activated flag splits its life in two: before, gravity and obstacles
 * move it; after, it steers itself and ignores obstacles. Its shelf life runs in both halves but
 * stands still while the game is paused.
 */
#include "world/drops/money_drop.h"

#include <array>

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/ally_parent.h"
#include "frame/feedback.h"
#include "play/physics.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double toss_speed = 3;
constexpr double flight_speed = 16;
constexpr double shrink_step = 0.02;
constexpr double underlay_alpha = 0.8;  ///< Of the red copy that shows when it blinks.

struct money_row {
    sprite_id sprite;
    double flutter;  ///< Its animation speed.
    double toss_direction;
    double reach;  ///< How near an ally must come, along both axes.
};

/// By `money_kind`.
constexpr std::array<money_row, 2> forms{{
    {spr_coin, 0.5, 45, 160},
    {spr_seteli, 0.7, 125, 100},
}};

}  // namespace

money_drop::money_drop(money_kind form, double worth) : type(form), amount(worth) {
    const money_row& row = forms.at(code_of(type));
    sprite = row.sprite;
    frame_speed = row.flutter;
    depth = depths::pickup;
    launch(row.toss_direction, toss_speed);
}

// Tests a box around the drop, not a circle, and only against the nearest ally.
bool money_drop::collector_near() const {
    const auto* collector = nearest<ally_parent>();
    const double reach = forms.at(code_of(type)).reach;
    return collector && rect::around(position, uniform(reach)).encloses(collector->position);
}

void money_drop::step() {
    if (paused()) return halt(*this);
    if (!activated && collector_near()) {
        activated = true;
        depth = depths::over_hud;
        play_vibration(game(), haptic::tick);
    }
    if (activated) {
        fly_to_hud();
    } else {
        fall(*this);
    }
    if (!life_.tick()) remove();
}

void money_drop::fly_to_hud() {
    // The icon is fixed in the view, so its place and the heading to it are worked out again on
    // each frame.
    const vec2 icon = on_screen(cash_icon_place);
    gravity = 0;
    scale = uniform(approach(scale.x, 0, shrink_step));
    launch(direction_to(position, icon), flight_speed);
    // Also ends the flight up to one step left of the icon, or right of it, once the drop is above
    // it. The plain test below allows half a step, 8 pixels.
    const bool past_it = position.x > icon.x - flight_speed && position.y < icon.y;
    if (!past_it && distance(position, icon) > flight_speed / 2) return;
    // An amount of 30 pays 15.
    match().money += rounded(amount / 2);
    play_sound(game(), snd_sfx_money_pick);
    remove();
}

void money_drop::collide() {
    if (!activated) on_contact<obstacle>([this](obstacle&) { rebound(*this); });
}

void money_drop::draw(canvas& canvas) {
    // The red copy ignores the shelf life's alpha, so something still shows while the plain layer
    // is blinked off.
    canvas.sprite(sprite, frame, position, {.scale = scale, .tint = colours::red, .alpha = underlay_alpha});
    canvas.sprite(sprite, frame, position, {.scale = scale, .alpha = life_.alpha()});
}

}  // namespace gravewick
