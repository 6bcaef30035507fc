#include "world/objects/jumper.h"

#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/ally_parent.h"
#include "frame/dialogs/message.h"
#include "frame/feedback.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

/// The pad's origin is on the floor and the player's at his chest: this puts his feet one cell above the pad.
constexpr double ledge_height = terrain_cell + walker_body.bottom;
constexpr int repeat_price = 10;
enum pad_frame { idle_frame, launch_frame };

}  // namespace

jumper::jumper() {
    sprite = spr_jumper;
    frame_speed = 0;
    depth = depths::furniture;
}

void jumper::switch_on(int frames) {
    activated = true;
    arm(switch_off, frames);
}

bool jumper::launches_pursuers() const {
    return activated || (match().hero && match().hero->position.y <= position.y - ledge_height);
}

void jumper::draw(canvas& canvas) {
    canvas.sprite(sprite, launches_pursuers() ? launch_frame : idle_frame, position);
    if (!activated && within_reach(game(), *this)) offer();
}

void jumper::offer() {
    depth = depths::foreground;
    if (!offer_for_sale(game(), *this, cost, "activate")) return;
    play_sound(game(), snd_buy);
    cost = repeat_price;
    switch_on();
}

}  // namespace gravewick
