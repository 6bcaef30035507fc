#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A spark from a wall that a bullet has struck.
class sparkle final : public game_object {
public:
    static constexpr kind_of<sparkle, game_object> kind{"sparkle"};

private:
    enum slot { burn_out };

    void on_create() override;
    void on_timer(int /*slot*/) override { remove(); }
    void end_step() override { angle = direction(); }
};

/// Throws a handful back along a shot that came along `direction`, if the settings allow.
void strike_sparks(game& game, vec2 at, double direction);

}  // namespace gravewick
