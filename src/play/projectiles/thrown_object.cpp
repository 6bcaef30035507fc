/*
 * Supplies the flight, bounce and blast shared by thrown things. Derived classes move through
 * fly() or physic_step(), bounce off floors from their own collide(), and call blow_up() when
 * their timer runs out. That sets xplode, which stops the flight and lets the end of the animation
 * remove the object.
 */
#include "play/projectiles/thrown_object.h"

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "play/player/player.h"
#include "world/terrain.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr double rest_speed = 0.3;
constexpr double blast_shake = -6;

}  // namespace

thrown_object::thrown_object(sprite_id picture, double bounce_damping) : weight(bounce_damping) {
    sprite = picture;
    depth = depths::projectile;
}

void thrown_object::fly() {
    set_speed(flight_speed_.filter(paused(), speed()));
    if (paused()) return halt(*this);
    physic_step();
}

void thrown_object::physic_step() {
    if (xplode) return;
    fall(*this);
    set_hspeed(std::min(hspeed(), fastest_fall));
    spin();
    if (hspeed() != 0 && (meets<solid>({hspeed(), 0}) || meets<solid>({-hspeed(), 0}))) {
        // Both parts of the speed are reversed and damped: with a weight of 2.4, a speed of 12
        // across and 6 down becomes -5 and -2.5.
        set_velocity(vec2{hspeed(), vspeed()} / -weight);
        play_sound(game(), snd_bounce);
    }
    // Ends the ever smaller bounces, which would otherwise go on as long as the object lies there.
    if (std::abs(hspeed()) < rest_speed && std::abs(vspeed()) < rest_speed) set_speed(0);
}

void thrown_object::spin() {
    const bool square = sprite->mask.width() == sprite->mask.height();
    if (hspeed() != 0) {
        image_anglee -= square ? hspeed() / weight : hspeed() + weight / 2;
    } else if (square) {
        image_anglee -= vspeed();
    }
}

void thrown_object::physic_collision_solid() { set_velocity(vec2{hspeed(), -vspeed()} / weight); }

void thrown_object::blow_up(double size) {
    alert_zombies_to_blast(game());
    one<player>().camera.shake = blast_shake;
    sprite = spr_xplode;
    scale = uniform(size);
    xplode = true;
    halt(*this);
}

bool thrown_object::reaches_player(double reach) const {
    const auto& hero = one<player>();
    // The distance depends on the sprite worn at the time, so it matters whether a caller asks
    // before or after blow_up().
    return distance_to(hero) < reach && line_clear_of<solid_parent>(hero.position);
}

void thrown_object::on_animation_end() {
    // The picture worn in flight can reach its end too, and must not remove the object.
    if (!xplode) return;
    play_sound(game(), snd_xplode);
    remove();
}

void alert_zombies_to_blast(game& game) {
    for (zombie& each : game.all<zombie>()) each.notice_blast();
}

}  // namespace gravewick
