#include "world/gore/headshotdead_zombie.h"

#include "baked/zombies.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double fall_speed = 0.3;
constexpr double fade_step = 0.05;
constexpr double slide_speed = 0.2;
constexpr double tank_thud = 10;

}  // namespace

headshotdead_zombie::headshotdead_zombie(sprite_id fall, vec2 size) {
    sprite = fall;
    scale = size;
    body = walker_body;
    frame = 1;
    frame_speed = fall_speed;
    depth = depths::remains;
}

void headshotdead_zombie::dress(const overlays& clothes, colour shirt, colour trousers) {
    clothes_ = clothes;
    color = shirt;
    pants = trousers;
}

void headshotdead_zombie::on_animation_end() {
    if (sprite == spr_tank_die) one<player>().camera.shake = tank_thud;
    remove();
}

void headshotdead_zombie::step() {
    fall(*this);
    if (sprite == spr_civil_zombie1_die || sprite == spr_civil_zombie1_die_headless) slide();
    if (sprite != spr_tank_die) alpha -= fade_step;
    if (at_most(alpha, 0)) remove();
}

/// A civilian falls over backward; one who would fall into a wall on his left is moved clear of it.
void headshotdead_zombie::slide() {
    if (std::abs(scale.x) != 1) return;
    position.x -= scale.x * slide_speed;
    if (scale.x > 0 && game().at_point<solid>(position + vec2{-terrain_cell, 16})) position.x += terrain_cell;
}

void headshotdead_zombie::collide() {
    on_contact<solid_parent>([this](solid_parent&) { land(*this, fastest_fall + 1); });
}

void headshotdead_zombie::draw(canvas& canvas) {
    game_object::draw(canvas);
    canvas.sprite(clothes_.torso, frame, position, {.scale = scale, .tint = color, .alpha = alpha});
    canvas.sprite(clothes_.pants, frame, position, {.scale = scale, .tint = pants, .alpha = alpha});
}

}  // namespace gravewick
