#include "play/effects/sparkle.h"

#include "baked/effects.h"
#include "play/physics.h"

namespace gravewick {

void sparkle::on_create() {
    sprite = spr_sparkle;
    depth = depths::effect;
    gravity = usual_gravity;
    arm(burn_out, random().one_of({3, 5, 7, 10}));
}

void strike_sparks(game& game, vec2 at, double direction) {
    constexpr double fan = 10;
    if (!game.match.effects || !game.match.performance || !game.view().contains(at)) return;
    for (const double speed : {2, 2, 2, 5, 5}) {
        const double back = direction - 180 + game.random().scatter(fan, fan);
        game.create<sparkle>(at).launch(back, speed);
    }
}

}  // namespace gravewick
