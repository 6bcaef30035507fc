/*
 * A gun that aims by itself and fires on a timer. `step` picks the enemy, turns the gun and
 * records in `shoot` whether the enemy is in range; `on_timer` reads that flag and moves the gun
 * through its pictures, firing on one of them. The level sets the sprite, the rounds, the pace and
 * the kind of bullet.
 */
#include "play/deployables/turret.h"

#include <array>

#include "baked/fonts.h"
#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/ally_parent.h"
#include "play/aiming.h"
#include "play/effects/one_shots.h"
#include "play/projectiles/bullet.h"
#include "world/objects/jumper.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

struct turret_level {
    sprite_id sprite;
    int rounds;
    int shooting_speed;  ///< Frames for each of the gun's three pictures.
    bullet_form form = bullet_form::plain;
};

constexpr std::array<turret_level, 4> levels{{
    {spr_turret1, 500, 3},
    {spr_turret2, 750, 2},
    {spr_turret3, 1000, 1},
    {spr_turret4, 500, 10, bullet_form::rocket},
}};

constexpr double range = 100;
constexpr vec2 sight{0, -16};
constexpr vec2 barrel{0, -10};
constexpr vec2 label{0, -44};
// No jump pad may lie between these.
constexpr vec2 above{0, -32};
constexpr vec2 beneath{0, 64};

}  // namespace

void turret::on_create() {
    // Levels count from 1, the table from 0; `at` throws for a level outside 1 to 4.
    const turret_level& level = levels.at(my_lvl - 1);
    sprite = level.sprite;
    frame_speed = 0;
    bullets = level.rounds;
    enemy = match().hero.get();
    arm(cycle, level.shooting_speed);
}

bool turret::fits_here() const { return !game().line_meets<jumper>(position + above, position + beneath); }

void turret::step() {
    // Tested before the base step, so a spent turret goes even while it is carried.
    if (bullets == 0) {
        create<poof>(position);
        play_sound(game(), snd_xplode);
        return remove();
    }
    deployable::step();
    if (!moving) aim();
}

void turret::aim() {
    // With no zombie to be found the earlier enemy is kept, which at first is the hero.
    if (auto* closest = nearest<zombie>()) enemy = closest;
    if (!enemy) return;
    if (!shoot) shoot_image = ready;
    shoot = distance_to(*enemy) < range;
    // Each frame halves the gap until it is under 10 degrees. From 0 toward 90 the gun passes 45,
    // 67.5, 78.75 and 84.375, then snaps to 90.
    turret_angle = swung_toward(turret_angle, direction_to(position + sight, enemy->position));
    yscale = enemy->position.x < position.x ? -1 : 1;
}

void turret::on_timer(int /*slot*/) {
    // Armed again before any return, or a single tick while paused, carried or idle would end the
    // cycle for good.
    arm(cycle, levels.at(my_lvl - 1).shooting_speed);
    if (paused() || moving || !shoot || bullets == 0) return;
    // Runs ready, firing, recoiling and back to ready, so one round leaves every three ticks:
    // every 9 frames at level 1, every 30 at level 4.
    shoot_image = shoot_image == recoiling ? ready : shoot_image + 1;
    if (shoot_image == firing) fire();
}

void turret::fire() {
    const bullet_form form = levels.at(my_lvl - 1).form;
    const bool rocket = form == bullet_form::rocket;
    bullet::fire(game(), rocket ? position : position + barrel, turret_angle, shooter_kind::turret).form = form;
    play_sound_at(game(), rocket ? snd_rocket : snd_minigun, position);
    --bullets;
}

void turret::draw(canvas& canvas) {
    if (moving) {
        for (const int part : {base, ready}) draw_ghost(canvas, part);
        return;
    }
    canvas.sprite(sprite, base, position);
    // The angle already turns the gun to the left, so it is mirrored in y; otherwise it would be
    // upside down there.
    canvas.sprite(sprite, shoot_image, position, {.scale = {1, yscale}, .angle = turret_angle});
    canvas.text("lvl " + std::to_string(my_lvl) + "#" + std::to_string(bullets), position + label,
                {.font = mainosfont, .align = text_align::centre, .shadow = {0, 1}});
}

}  // namespace gravewick
