/*
 * Flies a hand grenade or a molotov and ends it in one of two ways. step() runs the fuse and
 * collide() handles bounces and a molotov's first contact; both only arm the detonation timer, and
 * on_timer() then picks the ending. A grenade pulses through blast() until its animation ends and
 * removes it, while a molotov turns into flames and is removed at once.
 */
#include "play/projectiles/grenade.h"

#include <array>
#include <cmath>

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/awards/awards.h"
#include "play/effects/one_shots.h"
#include "play/player/player.h"
#include "play/projectiles/flame.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr double grenade_weight = 2.4;
constexpr double blast_size = 1;
constexpr double player_reach = 20;
constexpr double player_damage = 1;  ///< For each pulse.
constexpr double trail_alpha = 0.3;
constexpr double warning_range = 200;
constexpr int warning_frame = 1;

constexpr int fan_flames = 18;
constexpr int floor_flames = 10;
constexpr double fan_step = 10;
constexpr double fan_speed = 5;
constexpr vec2 fan_origin{0, -5};
constexpr std::array creep_speeds{5.0, 8.0, 2.0};

}  // namespace

grenade::grenade(bool molotov) : thrown_object(molotov ? spr_molotow : spr_grenade, grenade_weight), molo(molotov) {}

void grenade::step() {
    fly();
    frame_speed = paused() ? 0 : 1;
    // Counted by hand so that a pause stops the fuse. Once it has run out, the condition holds in
    // every frame of play and re-arms the timer, which is what repeats the blast.
    if (!paused() && --xplode_alarm <= 0) detonate_in(1);
}

void grenade::collide() {
    // The sprite is now the blast, whose wide mask would keep touching walls.
    if (xplode) return;
    if (molo && meets<obstacle, zombie_parent>()) detonate_in(1);
    on_contact<obstacle>([this](obstacle&) { physic_collision_solid(); });
}

void grenade::on_timer(int /*slot*/) {
    if (molo) {
        burst_into_flames();
    } else {
        blast();
    }
}

void grenade::blast() {
    // The first pulse alone makes the explosion, since blow_up() sets xplode right after.
    if (!xplode) create<explosion>(position);
    blow_up(blast_size);
    visible = false;
    if (!reaches_player(player_reach)) return;

    auto& hero = one<player>();
    hero.health.wound(game().has_perk(perk_id::grenade_juggernaut) ? player_damage / 2 : player_damage);
    if (rounded(hero.hp) <= 0) award_trophy(game(), trophy_id::dumbass);
}

void grenade::burst_into_flames() {
    alert_zombies_to_blast(game());
    play_sound(game(), snd_molotow);
    const bool on_the_ground = !free_at(flame::ground_probe);
    // The fan covers headings 0 to 170 in steps of 10. On the ground the first 10 rounds add a
    // creeper each, 28 flames in all, as far as the flame cap lets them live.
    for (int index = 0; index < fan_flames; ++index) {
        create<flame>(position + fan_origin, flame_source::molotov).launch(index * fan_step, fan_speed);
        if (!on_the_ground || index >= floor_flames) continue;
        auto& creeper = create<flame>(position, flame_source::floor_flame);
        creeper.set_direction(random().one_of({0, 180}));
        creeper.set_speed(random().pick(creep_speeds));
    }
    remove();
}

void grenade::draw(canvas& canvas) {
    canvas.sprite(sprite, frame, previous, {.angle = image_anglee, .alpha = trail_alpha});
    canvas.sprite(sprite, frame, position, {.angle = image_anglee});

    const vec2 hero = one<player>().position;
    // Height is ignored. The warning strengthens as the gap closes: at 50 its alpha is 0.75, and
    // from 200 on it is not drawn.
    const double gap = std::abs(position.x - hero.x);
    if (gap >= warning_range) return;
    canvas.sprite(spr_grenade_warning, warning_frame, position,
                  {.scale = {1, position.x < hero.x ? -1.0 : 1.0},
                   .angle = direction_to(position, hero) - 180,
                   .alpha = 1 - gap / warning_range});
}

}  // namespace gravewick
