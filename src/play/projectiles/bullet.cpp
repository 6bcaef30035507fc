/*
 * Moves bullets and works out what they do to zombies and walls. Firing creates the bullet first
 * and sets its shooter afterwards, so on_create() can rely on defaults alone. In play, step()
 * keeps the speed through pauses, collide() retraces the frame's flight in two looks, and
 * end_step() drops a bullet that has left the room. A zombie goes to hit(), where the shooter
 * decides between a fixed damage and the player's form and weapon rules; a wall goes to
 * hit_wall(). Shots, hits and kills are counted outside the bullet.
 */
#include "play/projectiles/bullet.h"

#include <algorithm>

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/awards/awards.h"
#include "play/effects/one_shots.h"
#include "play/effects/sparkle.h"
#include "play/player/player.h"
#include "play/projectiles/flame.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"
#include "play/weapons/favourite_weapon.h"
#include "play/weapons/handgun.h"
#include "world/gore/blood.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr double flight_speed = 30;
constexpr int looks_per_frame = 2;
constexpr int hidden_frames = 2;  ///< Until it is clear of the gun.
constexpr double pellet_fan = 10;
constexpr double flawless_accuracy = 4;
constexpr double spread_counter_clockwise = 5;
constexpr double spread_clockwise = 10;
constexpr double accuracy_per_degree = 7;  ///< Of counter-clockwise spread; clockwise it takes twice as much.
constexpr int widest_rocket_wobble = 5;

constexpr double turret_damage = 3;
constexpr double blade_damage = 5;
constexpr double dragonbreath_damage = 4;
constexpr int dragonbreath_flames = 2;
constexpr double megu_damage = 9999;
constexpr int megu_bait_fuse = 50;
constexpr double knock_back = 5;
constexpr int hit_xp = 1;

constexpr int giga_window_seconds = 10;
constexpr int giga_kills_to_beat = 10;

constexpr double glow_alpha = 0.8;
constexpr double afterglow_alpha = 0.5;

/// A new size in every frame.
sprite_style flickering(game& game, double angle) {
    constexpr vec2 smallest{0.5, 0.5};
    constexpr vec2 largest{0.9, 1};
    random_source& random = game.cosmetic_random();
    return {.scale = {random.real(smallest.x, largest.x), random.real(smallest.y, largest.y)},
            .angle = angle,
            .alpha = glow_alpha};
}

// Steadiness narrows the limits only in wwz: an accuracy of 3.5 gives 0.5, which brings 5 and 10
// down to 4.5 and 9.75. As an accuracy of 4 already returns 0, steadiness stays below 4/7 and
// neither limit can turn negative.
double spread_for_player(game& game) {
    const double accuracy = game.profile.accuracy;
    if (accuracy >= flawless_accuracy || game.has_perk(perk_id::xpl_bullets)) return 0;
    const double steadiness = game.in_mode(game_mode::wwz) ? accuracy / accuracy_per_degree : 0;
    return game.random().scatter(spread_counter_clockwise - steadiness, spread_clockwise - steadiness / 2);
}

}  // namespace

bullet& bullet::fire(gravewick::game& game, vec2 from, double direction, shooter_kind shooter) {
    auto& shot = game.create<bullet>(from);
    shot.set_direction(direction);
    shot.shooter = shooter;
    return shot;
}

bullet& bullet::fire_for_player(gravewick::game& game, vec2 from) {
    bullet& shot = fire(game, from, game.one<handgun>().angle + spread_for_player(game), shooter_kind::player);
    if (game.has_perk(perk_id::golden_bullets)) ++shot.own_hp;
    return shot;
}

void bullet::scatter_as_pellet() { set_direction(direction() + random().real(pellet_fan)); }

void bullet::on_create() {
    sprite = spr_bullet;
    depth = depths::projectile;
    visible = false;
    set_speed(flight_speed);
    // The count waits for a timer because fire() names the shooter only after create() has
    // returned; until then it is still none.
    arm(count_shot, 1);
    arm(show, hidden_frames);
}

void bullet::on_timer(int slot) {
    if (slot == show) visible = true;
    if (slot == count_shot && shooter == shooter_kind::player) ++one<player>().shooting.shots;
}

void bullet::step() { set_speed(flight_speed_.filter(paused(), speed())); }

void bullet::collide() {
    if (position == previous) return;
    // At a speed of 30 the stride is 15, so the looks fall 15 and 30 beyond the previous position.
    // It is fixed for the frame: a rocket that wobbles in the first look still takes the second
    // along its old line.
    const vec2 stride = (position - previous) / looks_per_frame;
    angle = direction();
    position = previous;
    for (int look = 0; look < looks_per_frame; ++look) {
        position += stride;
        on_contact<zombie_parent>([this](zombie_parent& victim) { hit(victim); });
        // A bullet spent on a zombie must not strike a wall as well in the same look.
        if (removed()) return;
        if (meets<obstacle>()) return hit_wall(stride);
    }
}

void bullet::end_step() {
    if (!in_room(game(), position)) remove();
}

/// It backs out by its last `stride`, so that a ricochet or a rocket's blast starts in the open.
void bullet::hit_wall(vec2 stride) {
    // Asked before the bullet backs out, as the contact may be gone afterwards.
    const bool is_player_solid = !meets<solid_parent>();
    const vec2 impact = position - stride / 2;
    position -= stride;
    strike_sparks(game(), impact, direction());
    if (glows()) create<gigagirlgannon_poof>(impact);
    if (--bounce_hp <= 0) return remove();
    if (is_player_solid) {
        // A heading up to 180 is flipped top to bottom, so 30 becomes 330. A larger one is turned
        // straight back: 300 becomes 480, the same heading as 120.
        set_direction(direction() <= 180 ? 360 - direction() : 180 + direction());
    } else {
        set_direction(ricochet_direction());
    }
}

/// Mirrored by an upright wall; a floor or a ceiling turns it by a right angle.
double bullet::ricochet_direction() const {
    constexpr double wall_reach = 16;
    const bool upright_wall = !free_at({wall_reach, 0}) || !free_at({-wall_reach, 0});
    if (upright_wall) return 180 - direction();
    // Quadrants count from 0: a heading of 30 lies in quadrant 0 and becomes -60, while 120 lies
    // in quadrant 1 and becomes 210. This equals a true mirror only for a bullet that comes in at
    // 45 degrees.
    const bool odd_quadrant = static_cast<int>(direction() / 90) % 2 == 1;
    return direction() + (odd_quadrant ? 90 : -90);
}

void bullet::hit(zombie_parent& victim) {
    // A bullet that passes through a zombie can overlap it in several looks, and would otherwise
    // hurt it and use up own_hp in each.
    if (std::ranges::find(met_, victim.id()) != met_.end()) return;
    met_.push_back(victim.id());

    spray_blood(game(), position, direction());
    if (match().performance) fling_droplet(game(), position, direction());
    const bool took_head = victim.take_head_hit(*this);

    // A player's bullet can go through several zombies if own_hp allows. A turret's or a
    // companion's ends at the first, and one without a shooter takes no hp here and flies on.
    if (shooter == shooter_kind::player) {
        if (took_head) ++one<player>().headshots;
        hit_for_player(victim);
    } else if (shooter != shooter_kind::none) {
        victim.hp -= shooter == shooter_kind::turret ? turret_damage : damage;
        remove();
    }
    if (form == bullet_form::rocket) {
        const int wobble = random().whole(1, widest_rocket_wobble);
        set_direction(direction() + (random().one_in(2) ? wobble : -wobble));
    }
}

void bullet::hit_for_player(zombie_parent& victim) {
    const gun weapon = one<handgun>().weapon;
    ++one<player>().shooting.hits;
    earn_xp(game(), hit_xp);
    if (legdamage && position.y >= victim.position.y) victim.take_leg_hit();
    apply_form(victim);
    apply_weapon(victim, weapon);

    if (glows()) create<gigagirlgannon_poof>(position);
    // Asked after both the form and the weapon have taken their share, so that a kill by either is
    // counted.
    if (victim.is_dead()) {
        count_kill(game());
        count_kill_with(game(), weapon.id);
        if (glows()) count_giga_kill();
    }
    if (--own_hp <= 0) remove();
}

void bullet::apply_form(zombie_parent& victim) {
    if (form == bullet_form::blade) victim.hp -= blade_damage;
    if (form == bullet_form::dragonbreath) {
        for (int made = 0; made < dragonbreath_flames; ++made) create<flame>(position, flame_source::dragonbreath);
        victim.hp -= dragonbreath_damage;
    }
    if (form == bullet_form::megu) {
        play_sound(game(), snd_pop);
        create<megu_burst>(position);
        victim.hp -= megu_damage;
        auto& bait = create<meat_bait>(position);
        // Marked as taken so that the player cannot collect it.
        bait.taken = true;
        bait.detonate_in(megu_bait_fuse);
    }
}

void bullet::apply_weapon(zombie_parent& victim, gun weapon) {
    const damage_rule& rule = row_of(weapon.id).damage;
    if (rule.base == 0) return;
    const double grip = victim.is_boss() ? 0 : match().temp_grip;
    // With a base of 10, a draw of 3 and a grip of 2 the hit takes 15; double_damage below takes
    // the same 15 again, without a new draw.
    const double hurt = rule.base + random().whole(0, rule.luck) + grip;
    victim.hp -= hurt;
    if (!weapon.upgraded) return;

    // A bullet with no sideways speed pushes to the right. A zombie without room for the whole
    // push stays where it is.
    const vec2 push{hspeed() < 0 ? -knock_back : knock_back, 0};
    switch (rule.upgraded) {
        case hit_bonus::double_damage: victim.hp -= hurt; break;
        case hit_bonus::frost: victim.freeze(); break;
        case hit_bonus::blast: grenade2::blast_at(game(), position); break;
        case hit_bonus::knock_back:
            if (victim.free_at(push)) victim.position += push;
            break;
    }
}

void bullet::count_giga_kill() {
    // Kills inside a running window do not lengthen it. The trophy needs a count above 10, so it
    // comes when giga_kills reaches 11.
    if (signals().giga_sec == 0) signals().giga_sec = giga_window_seconds;
    if (++match().giga_kills > giga_kills_to_beat) award_trophy(game(), trophy_id::fire_lazorh);
}

void bullet::on_destroy() {
    if (form != bullet_form::rocket) return;
    grenade::blast_at(game(), position);
    alert_zombies_to_blast(game());
}

void bullet::draw(canvas& canvas) {
    const sprite_style along{.angle = direction()};
    const auto trail = [&](colour head) { canvas.line(position, previous, head, colours::white); };

    // Rockets and crossbow bolts return early, so they get neither the yellow trail nor the maroon
    // one of an upgraded weapon.
    if (form == bullet_form::rocket) return canvas.sprite(spr_rocket, 0, position, along);
    if (form == bullet_form::crossbow) {
        trail(colours::white);
        return canvas.sprite(spr_crossbow_arrow, 0, position, along);
    }
    if (form == bullet_form::alien) {
        canvas.sprite(spr_giga_bullet, 0, previous, {.angle = direction(), .alpha = afterglow_alpha});
        canvas.sprite(spr_giga_bullet, 0, position, {.angle = direction(), .alpha = glow_alpha});
    } else {
        trail(colours::yellow);
    }
    if (shooter == shooter_kind::player && one<handgun>().weapon.upgraded) trail(colours::maroon);
    if (form == bullet_form::blade) canvas.sprite(spr_blade, 0, position, flickering(game(), direction()));
    if (form == bullet_form::dragonbreath) canvas.sprite(spr_gunflash, 0, previous, flickering(game(), direction()));
    if (form == bullet_form::megu) trail(colours::blue);
}

}  // namespace gravewick
