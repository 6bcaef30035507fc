#include "world/drops/money_drop.h"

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

}  // namespace

money_drop::money_drop(money_kind form, double worth) : type(form), amount(worth) {
    const bool coin = type == money_kind::coin;
    sprite = coin ? spr_coin : spr_seteli;
    frame_speed = coin ? 0.5 : 0.7;
    depth = depths::pickup;
    launch(coin ? 45 : 125, toss_speed);
}

bool money_drop::collector_near() const {
    const auto* collector = nearest<ally_parent>();
    const double reach = type == money_kind::coin ? 160 : 100;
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
    const vec2 icon = on_screen(cash_icon_place);
    gravity = 0;
    scale = uniform(approach(scale.x, 0, shrink_step));
    launch(direction_to(position, icon), flight_speed);
    const bool past_it = position.x > icon.x - flight_speed && position.y < icon.y;
    if (!past_it && distance(position, icon) > flight_speed / 2) return;
    match().money += rounded(amount / 2);
    play_sound(game(), snd_sfx_money_pick);
    remove();
}

void money_drop::collide() {
    if (!activated) on_contact<obstacle>([this](obstacle&) { rebound(*this); });
}

void money_drop::draw(canvas& canvas) {
    canvas.sprite(sprite, frame, position, {.scale = scale, .tint = colours::red, .alpha = 0.8});
    canvas.sprite(sprite, frame, position, {.scale = scale, .alpha = life_.alpha()});
}

}  // namespace gravewick
