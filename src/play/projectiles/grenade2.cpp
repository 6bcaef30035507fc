/*
 * Flies a launcher shell that has no fuse: contact with an obstacle or a zombie arms the timer,
 * and on_timer() makes the blast. The first pulse also throws shrapnel or may hurt the player, but
 * only for a shell of his own; later pulses just repeat the blast. The end of the animation
 * removes it.
 */
#include "play/projectiles/grenade2.h"

#include "baked/effects.h"
#include "baked/sounds.h"
#include "play/effects/one_shots.h"
#include "play/effects/xplode_on_wall.h"
#include "play/player/player.h"
#include "play/projectiles/bullet.h"
#include "play/weapons/handgun.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr double shell_weight = 3;
constexpr double muzzle_speed = 15;
constexpr double blast_size = 2;
constexpr double player_reach = 20;
constexpr double player_damage = 1;
constexpr int shrapnel_count = 8;
constexpr double shrapnel_step = 20;
constexpr int finishing_xp = 2;

}  // namespace

grenade2::grenade2() : thrown_object(spr_launcher_shell, shell_weight) {}

void grenade2::fire(gravewick::game& game, vec2 from, double direction, bool by_player) {
    auto& fired = game.create<grenade2>(from);
    fired.launch(direction, muzzle_speed);
    fired.players_own_ = by_player;
}

void grenade2::collide() {
    on_contact<obstacle>([this](obstacle&) {
        physic_collision_solid();
        detonate_in(1);
    });
    on_contact<zombie_parent>([this](const zombie_parent& victim) {
        detonate_in(1);
        // A blast can touch the same zombie in many frames, and those of a pause must not pay.
        if (players_own_ && victim.hp < 1 && !paused()) earn_xp(game(), finishing_xp);
    });
}

void grenade2::on_timer(int /*slot*/) {
    if (!xplode) {
        create<explosion>(position);
        // Read from the gun in hand when the shell blows, not when it was fired. An upgraded gun
        // throws shrapnel and spares the player, and a plain one does the reverse.
        const bool upgraded = one<handgun>().weapon.upgraded;
        if (players_own_ && upgraded) throw_shrapnel();
        if (players_own_ && !upgraded) hurt_player_nearby();
    }
    blow_up(blast_size);
    visible = false;
    auto& hero = one<player>();
    hero.camera.shake_angle = direction_to(hero.position, position);
    create<xplode_on_wall>(position);
}

void grenade2::hurt_player_nearby() {
    sprite = spr_xplode;  // He is measured against the blast before it has swollen.
    if (reaches_player(player_reach)) one<player>().health.wound(player_damage);
}

void grenade2::throw_shrapnel() {
    // The pieces leave at headings 20 to 160. As turret bullets they do fixed damage and do not
    // count among the player's shots or hits.
    for (int piece = 1; piece <= shrapnel_count; ++piece) {
        bullet::fire(game(), position, piece * shrapnel_step, shooter_kind::turret);
    }
}

void grenade2::on_animation_end() {
    if (!xplode) return;
    // Several shells ending together share one sound.
    audio().play_unless_playing(snd_xplode);
    remove();
}

void grenade2::draw(canvas& canvas) { canvas.sprite(sprite, frame, position, {.angle = image_anglee}); }

}  // namespace gravewick
