/*
 * Dust that drifts sideways, sinks and fades. A puff gets its drift when it is made, then loses
 * some alpha and falls in each `step`, while `collide` lets it settle on the ground. It ends when
 * it has faded or comes too near a wall.
 */
#include "play/effects/jumpcloud.h"

#include <array>

#include "baked/effects.h"
#include "play/effects/fading.h"
#include "play/physics.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

// From an alpha of 1 this gives 50 steps.
constexpr double fade_step = 0.02;
constexpr double dust_gravity = 0.2;
constexpr int puffs_per_landing = 5;
constexpr double wall_reach = 2;
// Zero is left out, so every puff starts with some drift.
constexpr std::array drift_speeds{-1.5, -1.0, -0.5, 0.5, 1.0, 1.5};

}  // namespace

void jumpcloud::on_create() {
    sprite = spr_jumpcloud;
    depth = depths::effect;
    set_hspeed(random().pick(drift_speeds));
    // One that is made inside a wall goes at once.
    if (meets<solid>()) remove();
}

void jumpcloud::step() {
    fade_out(*this, fade_step);
    fall(*this, dust_gravity);
    if (meets<solid>({-wall_reach, 0}) || meets<solid>({wall_reach, 0})) remove();
}

void jumpcloud::collide() {
    on_contact<solid_parent>([this](solid_parent&) { land(*this); });
}

void raise_dust(game& game, vec2 at) {
    for (int made = 0; made < puffs_per_landing; ++made) game.create<jumpcloud>(at);
}

}  // namespace gravewick
