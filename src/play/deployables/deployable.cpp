/*
 * Runs the cycle of carrying and setting down that deployables share. While it is carried, `step`
 * moves the object in front of the gun and then stores in `fits_` whether it could stand there;
 * `collide` and `draw_ghost` both go by that answer. Once set down, it falls and lands until the
 * use prompt picks it up again.
 */
#include "play/deployables/deployable.h"

#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/terrain.h"

namespace gravewick {

void carried_object::carry(vec2 carrier, double ahead) {
    halt(*this);
    place_at(carrier + vec2{one<handgun>().facing_right() ? ahead : -ahead, 0});
}

void deployable::step() {
    constexpr double arms_length = 20;
    constexpr vec2 lift{0, 2};
    if (!moving) return fall(*this);
    carry(one<handgun>().position - lift, arms_length);
    fits_ = free_at() && fits_here();
}

void deployable::collide() {
    if (moving) {
        // Of two carried ones that touch, the first to be handled lets go; the second then finds
        // the other no longer carried and stays in hand.
        on_contact<deployable>([this](const deployable& other) { moving = moving && !other.moving; });
    } else {
        on_contact<solid_parent>([this](solid_parent&) { land(*this); });
    }
    // What is carried trails a step behind the player, so it is always within his reach.
    const bool at_hand = moving ? fits_ || prompts_when_blocked() : meets<player>();
    if (!at_hand) return;
    const bool used = check_use(game(), *this, moving ? "#Click to place" : "#Click to move");
    // Picking up needs only the prompt, but setting down needs a fit as well: a use while blocked
    // leaves it in hand.
    if (used && (!moving || fits_)) moving = !moving;
}

void deployable::draw_ghost(canvas& canvas, double part) const {
    constexpr double ghost_alpha = 0.7;
    const colour move_color = fits_ ? colours::green : colours::red;
    sprite_style ghost{.scale = {one<handgun>().scale.y, 1}, .tint = move_color, .alpha = ghost_alpha};
    canvas.sprite(sprite, part, position, ghost);
    // The tint alone is lost against a dark wall.
    ghost.blend = blend_mode::add;
    ghost.tint = fits_ ? colours::lime : colours::red;
    canvas.sprite(sprite, part, position, ghost);
}

}  // namespace gravewick
