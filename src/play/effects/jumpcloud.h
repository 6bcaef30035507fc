#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A puff of dust that drifts off and fades. It is made at a figure's origin and lies at its feet.
class jumpcloud final : public game_object {
public:
    static constexpr kind_of<jumpcloud, game_object> kind{"jumpcloud"};

private:
    void on_create() override;
    void step() override;
    void collide() override;
};

/// The puffs of a landing.
void raise_dust(game& game, vec2 at);

}  // namespace gravewick
