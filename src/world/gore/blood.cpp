/*
 * Makes blood in two ways: short bursts from the match's particle system, and stains and droplets
 * that are objects of their own. Both depend on the gore setting, and the performance setting
 * decides how long stains last and how many may exist. Wall stains take part in the shared gore
 * count, while droplets and drips do not. Stains and landed droplets alike end through
 * wash_or_fade().
 */
#include "world/gore/blood.h"

#include "baked/effects.h"
#include "play/effects/fading.h"
#include "play/physics.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr particle_type blood{.sprite = spr_blood_particle,
                              .size = {0.5, 1},
                              .tint = colours::maroon,
                              .life = {5, 10},
                              .speed = {5, 6},
                              .slowing = 0.3,
                              .faces_motion = true};
constexpr particle_type blood1{.sprite = spr_blood_particle,
                               .size = {0.1, 0.2},
                               .tint = colours::maroon,
                               .life = {10, 15},
                               .speed = {5, 6},
                               .slowing = 0.3};

constexpr double fade_step = 0.1;
constexpr int unseen_ageing = 6;  ///< A stain out of view ages this many times as fast.
constexpr double first_stain_size = 0.2;
constexpr double largest_stain = 1.7;
constexpr double faintest_stain = 0.2;
constexpr double boldest_stain = 0.8;

constexpr double spray_fan = 5;
constexpr int spray_drops = 5;
constexpr double spurt_fan = 10;

constexpr double smallest_droplet = 0.4;
constexpr double largest_droplet = 0.9;
constexpr double faintest_droplet = 0.4;
constexpr double slowest_droplet = 2;
constexpr double fastest_droplet = 7;
constexpr double droplet_gravity = 0.25;
constexpr double shortest_flight = 5;
constexpr double longest_flight = 25;
constexpr double splash_spread = 1.5;

void burst(game& game, const particle_type& type, vec2 at, double direction, double fan, int count) {
    // The particle system may be absent, and then there is no burst.
    if (!game.match.bloodandgore || !game.match.p_general) return;
    game.match.p_general->burst(type, at, {direction - fan, direction + fan}, count);
}

struct stain_allowance {
    int life;
    int most_gore;
};

// With the performance flag set, stains last longer and more of them may exist, not fewer.
stain_allowance allowance(const match_state& match) {
    return match.performance ? stain_allowance{.life = 120, .most_gore = 30}
                             : stain_allowance{.life = 50, .most_gore = 5};
}

// Without the performance flag, blood out of view is not made at all.
bool may_stain(game& game, vec2 at) {
    return game.match.bloodandgore && (game.match.performance || game.view().contains(at));
}

// Water removes a stain at once, whether or not it has begun to fade.
void wash_or_fade(game& game, instance& stain, bool fading) {
    if (fading) fade_out(stain, fade_step);
    if (game.overlapping<water_block>(stain.box())) stain.remove();
}

}  // namespace

void spray_blood(game& game, vec2 at, double direction) { burst(game, blood, at, direction, spray_fan, spray_drops); }

void spurt_blood(game& game, vec2 at, double direction, int drops) {
    burst(game, blood1, at, direction, spurt_fan, drops);
}

void fling_droplet(game& game, vec2 at, double direction) {
    if (!may_stain(game, at)) return;
    const double speed = game.random().real(slowest_droplet, fastest_droplet);
    // The launch follows creation, since on_create() sets up the droplet's looks, gravity and
    // timers but gives it no speed.
    game.create<small_blood>(at).launch(direction, speed);
}

void blood_on_wall::on_create() {
    sprite = spr_blood_on_wall;
    depth = depths::decal;
    tint = colours::red;
    scale = uniform(first_stain_size);
    scale_add = random().real(first_stain_size, largest_stain);
    angle = random().real(360);
    alpha = random().real(faintest_stain, boldest_stain);
    alarmi = allowance(match()).life;
    // An unwanted stain must still join the count, because on_destroy() takes one off whatever
    // happened here. A limit of 0 gets it counted and removed at once.
    join_the_count(may_stain(game(), position) ? allowance(match()).most_gore : 0);
}

void blood_on_wall::step() {
    // A life of 120 takes 121 frames to fall below zero in view, but only 21 out of view.
    alarmi -= in_view() ? 1 : unseen_ageing;
    // Closes half of the remaining gap on each frame: from 0.2 towards 1 it goes 0.6, 0.8, 0.9, so
    // the stain spreads fast and then settles.
    scale = uniform((scale.x + scale_add) / 2);
    wash_or_fade(game(), *this, alarmi < 0);
}

void small_blood::on_create() {
    sprite = spr_small_blood;
    depth = depths::decal;
    tint = colours::red;
    scale = uniform(random().real(smallest_droplet, largest_droplet));
    alpha = random().real(faintest_droplet, 1);
    gravity = droplet_gravity;
    // Ends the flight even in open air, as if the droplet had hit the wall behind.
    arm(splash, random().real(shortest_flight, longest_flight));
    arm(lasts, allowance(match()).life);
}

void small_blood::on_timer(int slot) {
    // The other slot needs no action here: step() asks whether it is still armed.
    if (slot != splash) return;
    fly = false;
    // Sizes of 0.4 to 0.9 become 0.6 to 1.35.
    scale = scale * splash_spread;
}

void small_blood::step() {
    // Landing is final: once fly is false, nothing sets it again.
    fly = fly && in_air(*this);
    if (fly) {
        angle = direction();
    } else if (gravity != 0) {
        halt(*this);
    }
    wash_or_fade(game(), *this, !armed(lasts));
}

blood_dripping::blood_dripping() {
    sprite = spr_blood_dripping;
    depth = depths::remains;
    gravity = usual_gravity;
}

void blood_dripping::collide() {
    if (meets<solid_parent>()) remove();
}

}  // namespace gravewick
