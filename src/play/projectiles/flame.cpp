/*
 * Runs the tongues of fire, whose source decides how they grow, fade, stop and hurt. All of them
 * share the count in match().flames, which on_create() raises and on_destroy() lowers. step()
 * changes size and strength, then collide() ends a flame at a wall or burns the zombies it
 * touches. Flames from the flamethrower go on to scorch(), which lights a separate burning flame
 * on the victim; that one can light a successor when its timer runs out.
 */
#include "play/projectiles/flame.h"

#include "baked/effects.h"
#include "frame/awards/awards.h"
#include "play/effects/fading.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/terrain.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr int least_cap = 50;
constexpr int cap_per_setting = 25;  ///< For each of the performance and effects settings that is on.

constexpr double smallest_start = 0.25;
constexpr double largest_start = 0.75;
constexpr double faintest_start = 0.2;
constexpr double brightest_start = 0.4;
constexpr double full_swell = 1.2;
constexpr double swell_distance = 250;
constexpr double molotov_size = 1.3;
constexpr double molotov_shrink = 0.1;
constexpr double dragonbreath_fade = 0.005;
constexpr double floor_fade = 0.01;
constexpr double rise_speed = 1.5;
constexpr double burning_scatter = 5;
constexpr int burning_frames = 10;
constexpr int chain_frames = 2;

constexpr double touch_damage = 0.001;
constexpr double molotov_damage = 1;
constexpr double heat_per_round = 1.0 / 200;
constexpr double heat_per_skill = 1.0 / 100;
constexpr double upgrade_bonus = 0.01;
constexpr int kill_xp = 2;
constexpr int trophy_kills = 50;

}  // namespace

void flame::on_create() {
    // The cap is 50, 75 or 100, depending on how many of the two settings are on. A flame over the
    // cap is counted before it is removed, because on_destroy() takes one off for it too.
    const int cap = least_cap + cap_per_setting * (int{match().performance} + int{match().effects});
    if (++match().flames > cap) return remove();

    const bool from_bottle = source == flame_source::molotov || source == flame_source::floor_flame;
    sprite = spr_flame;
    frame = random().whole(0, 1);
    frame_speed = 0;
    depth = depths::effect;
    scale = uniform(source == flame_source::molotov ? molotov_size : random().real(smallest_start, largest_start));
    turn_ = random().real(360);
    alpha = from_bottle ? 1 : random().real(faintest_start, brightest_start);
}

void flame::make_upgraded() {
    upgrade = true;
    sprite = spr_blue_flame;
}

void flame::set_alight(vec2 at, int frames) {
    auto& tongue = create<flame>(at, flame_source::burning);
    tongue.set_vspeed(-rise_speed);
    tongue.burn_for(frames);
}

void flame::on_timer(int /*slot*/) {
    // The first burning flame lasts 10 frames and each successor 2, so the fire is checked again
    // at short intervals. This flame is still counted while its successor is made, so at the cap
    // the successor is turned away and the chain ends.
    if (source == flame_source::burning && game().at_point<zombie>(position)) {
        set_alight(nearest<zombie>()->position, chain_frames);
    }
    remove();
}

void flame::step() {
    switch (source) {
        case flame_source::flamethrower:
            // Growth depends on the distance from the gun: at 100 away it adds 0.4 in a frame. The
            // limit is tested before adding, so the last step may overshoot 1.2.
            if (scale.x < full_swell) scale += uniform(distance(position, one<handgun>().position) / swell_distance);
            break;
        case flame_source::molotov:
            // From 1.3 the size is used up in about 13 steps, but alpha in about 10, so the flame
            // can still hurt for a few frames after it has faded from sight.
            scale -= uniform(molotov_shrink);
            alpha -= molotov_shrink;
            if (at_most(scale.x, 0)) remove();
            break;
        case flame_source::dragonbreath: fade_out(*this, dragonbreath_fade); break;
        case flame_source::floor_flame: creep(); break;
        case flame_source::burning: break;
    }
}

void flame::creep() {
    constexpr double drag = 1.3;
    constexpr double sink_speed = 4;
    constexpr double smallest = 0.5;
    constexpr double largest = 0.7;
    set_speed(speed() / drag);
    obstacle* ground = game().at_point<obstacle>(position + ground_probe);
    // The probe reaches 8 down and a flame sinks by 4, so it finds the ground before its centre
    // gets there.
    if (!ground) {
        position.y += sink_speed;
    } else if (ground->as<player_solid>()) {
        remove();
    } else {
        scale = {random().real(smallest, largest), random().real(smallest, largest)};
        fade_out(*this, floor_fade);
    }
}

void flame::collide() {
    // Only its centre is stopped by a wall, so that it can run along a floor.
    if (auto* wall = game().at_point<obstacle>(position)) {
        if (source != flame_source::floor_flame || wall->as<player_solid>()) return remove();
    }
    // Hidden while it overlaps the gun or the player, but it burns zombies all the same.
    visible = !shooted() || !meets<handgun, player>();
    on_contact<zombie_parent>([this](zombie_parent& victim) { burn(victim); });
}

void flame::burn(zombie_parent& victim) {
    // Every flame hurts the tank twice, but counts only once as a flame kill.
    const bool twice = victim.burns_twice();
    if (shooted()) {
        scorch(victim, true);
        if (twice) scorch(victim, false);
    } else {
        const double bottle = source == flame_source::molotov ? molotov_damage : 0;
        // Only the touch is doubled for a zombie that burns twice: a molotov takes 1.002 from it
        // in a frame, and 1.001 from others.
        victim.hp -= touch_damage * (twice ? 2 : 1) + bottle;
    }
}

void flame::scorch(zombie_parent& victim, bool as_flame_kill) {
    // At level 10 with a pyro skill of 3 the heat is 0.05 + 0.03 = 0.08. An upgraded flame takes
    // 0.09 on top of that, 0.17 in all.
    const double heat = match().level * heat_per_round + one<player>().skill(skill_id::pyro) * heat_per_skill;
    if (upgrade) victim.hp -= heat + upgrade_bonus;
    // The dead stay for as long as a pause lasts, and must not be counted again in each of its frames.
    if (victim.is_dead() && !paused()) {
        earn_xp(game(), kill_xp);
        count_kill(game());
        if (as_flame_kill && ++match().flame_kills >= trophy_kills) award_trophy(game(), trophy_id::you_smell_that);
    }
    set_alight(victim.position + vec2{0, random().scatter(burning_scatter, burning_scatter)}, burning_frames);
    victim.hp -= heat;
}

void flame::draw(canvas& canvas) {
    // Added to what lies beneath, so overlapping tongues brighten one another.
    canvas.sprite(sprite, frame, position,
                  {.scale = scale, .angle = turn_, .tint = tint, .alpha = alpha, .blend = blend_mode::add});
}

}  // namespace gravewick
