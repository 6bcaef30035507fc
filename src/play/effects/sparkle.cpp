/*
 * Short-lived sparks for bullet hits. `strike_sparks` launches a handful, which then fly under
 * their own gravity until a timer removes them.
 */
#include "play/effects/sparkle.h"

#include <array>

#include "baked/effects.h"
#include "play/physics.h"

namespace gravewick {
namespace {

constexpr std::array lifetimes{3, 5, 7, 10};
constexpr std::array spark_speeds{2, 2, 2, 5, 5};  ///< One for each spark of a hit.
constexpr double fan = 10;

}  // namespace

void sparkle::on_create() {
    sprite = spr_sparkle;
    depth = depths::effect;
    gravity = usual_gravity;
    arm(burn_out, random().pick(lifetimes));
}

void strike_sparks(game& game, vec2 at, double direction) {
    // Tested once for the whole handful, so a hit outside the view makes no objects.
    if (!game.match.effects || !game.match.performance || !game.view().contains(at)) return;
    for (const double speed : spark_speeds) {
        // Half a turn from the shot, plus some scatter: a shot along 270 throws sparks around 90.
        const double back = direction - 180 + game.random().scatter(fan, fan);
        game.create<sparkle>(at).launch(back, speed);
    }
}

}  // namespace gravewick
