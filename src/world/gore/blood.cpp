#include "world/gore/blood.h"

#include "baked/effects.h"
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
constexpr int unseen_ageing = 6;

void burst(game& game, const particle_type& type, vec2 at, double direction, double fan, int count) {
    if (!game.match.bloodandgore || !game.match.p_general) return;
    game.match.p_general->burst(type, at, {direction - fan, direction + fan}, count);
}

struct stain_allowance {
    int life;
    int most_gore;
};

stain_allowance allowance(const match_state& match) {
    return match.performance ? stain_allowance{.life = 120, .most_gore = 30}
                             : stain_allowance{.life = 50, .most_gore = 5};
}

bool may_stain(game& game, vec2 at) {
    return game.match.bloodandgore && (game.match.performance || game.view().contains(at));
}

void wash_or_fade(game& game, instance& stain, bool fading) {
    if (fading) stain.alpha -= fade_step;
    if (at_most(stain.alpha, 0) || game.overlapping<water_block>(stain.box())) stain.remove();
}

}  // namespace

void spray_blood(game& game, vec2 at, double direction) { burst(game, blood, at, direction, 5, 5); }

void spurt_blood(game& game, vec2 at, double direction, int drops) { burst(game, blood1, at, direction, 10, drops); }

void fling_droplet(game& game, vec2 at, double direction) {
    if (!may_stain(game, at)) return;
    const double speed = game.random().real(2, 7);
    game.create<small_blood>(at).launch(direction, speed);
}

void blood_on_wall::on_create() {
    sprite = spr_blood_on_wall;
    depth = depths::decal;
    tint = colours::red;
    scale = uniform(0.2);
    scale_add = random().real(0.2, 1.7);
    angle = random().real(360);
    alpha = random().real(0.2, 0.8);
    alarmi = allowance(match()).life;
    join_the_count(may_stain(game(), position) ? allowance(match()).most_gore : 0);
}

void blood_on_wall::step() {
    alarmi -= in_view() ? 1 : unseen_ageing;
    scale = uniform((scale.x + scale_add) / 2);
    wash_or_fade(game(), *this, alarmi < 0);
}

void small_blood::on_create() {
    sprite = spr_small_blood;
    depth = depths::decal;
    tint = colours::red;
    scale = uniform(random().real(0.4, 0.9));
    alpha = random().real(0.4, 1);
    gravity = 0.25;
    arm(splash, random().real(5, 25));
    arm(lasts, allowance(match()).life);
}

void small_blood::on_timer(int slot) {
    if (slot != splash) return;
    fly = false;
    scale = scale * 1.5;
}

void small_blood::step() {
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
