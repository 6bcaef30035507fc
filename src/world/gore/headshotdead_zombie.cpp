/*
 * Plays a corpse's fall as three layers, body, shirt and trousers, that share one frame, size and
 * alpha. The manner of the fall, taken from the look, decides what else happens: falling backward
 * slides the corpse along, and a thud shakes the camera when the animation ends. The end of the
 * animation removes the corpse in each case.
 */
#include "world/gore/headshotdead_zombie.h"

#include "play/effects/fading.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr double fall_speed = 0.3;
constexpr double fade_step = 0.05;
constexpr double slide_speed = 0.2;
constexpr double tank_thud = 10;

}  // namespace

headshotdead_zombie::headshotdead_zombie(const corpse_look& look, vec2 size, bool headless) : look_(look) {
    // A look without a headless picture falls back on the whole one.
    sprite = headless && look.headless ? look.headless : look.whole;
    scale = size;
    body = walker_body;
    frame = 1;
    frame_speed = fall_speed;
    depth = depths::remains;
}

void headshotdead_zombie::dye(colour zombie_color, colour shirt, colour trousers) {
    // Undyed cloth had the tint of the body while it walked.
    tint = zombie_color;
    color = shirt == colours::white ? zombie_color : shirt;
    pants = trousers == colours::white ? zombie_color : trousers;
}

void headshotdead_zombie::on_animation_end() {
    if (look_.manner == fall_manner::thud) one<player>().camera.shake = tank_thud;
    remove();
}

void headshotdead_zombie::step() {
    fall(*this);
    if (look_.manner == fall_manner::backward) slide();
    // One that falls with a thud stays fully visible until its animation ends, when the shake
    // comes.
    if (look_.manner != fall_manner::thud) fade_out(*this, fade_step);
}

/// One who would fall into a wall on his left is moved clear of it.
void headshotdead_zombie::slide() {
    constexpr vec2 where_the_head_lands{-terrain_cell, 16};
    // Only corpses of exactly normal size slide, facing either way.
    if (std::abs(scale.x) != 1) return;
    // A scale of 1 slides him 0.2 pixels to the left on each step, and -1 to the right.
    position.x -= scale.x * slide_speed;
    if (scale.x > 0 && game().at_point<solid>(position + where_the_head_lands)) position.x += terrain_cell;
}

void headshotdead_zombie::collide() {
    on_contact<solid_parent>([this](solid_parent&) { land(*this); });
}

void headshotdead_zombie::draw(canvas& canvas) {
    // The order is that of drawing: the clothes must come after the body to lie over it.
    for (const auto& [layer, shade] : {std::pair(sprite, tint), std::pair(look_.clothes.torso_sprite, color),
                                       std::pair(look_.clothes.pants_sprite, pants)}) {
        canvas.sprite(layer, frame, on_its_feet(*this), {.scale = scale, .tint = shade, .alpha = alpha});
    }
}

}  // namespace gravewick
