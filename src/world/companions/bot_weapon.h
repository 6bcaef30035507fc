#pragma once

#include "world/companions/companion_gun.h"

namespace gravewick {

/// A companion's gun. It fires at the enemy that its owner points out, reloads by itself, and never runs dry.
class bot_weapon final : public companion_gun {
public:
    static constexpr kind_of<bot_weapon, companion_gun> kind{"bot_weapon"};

    bool shoot = false;  ///< The enemy is in sight.

private:
    enum slot { reload };

    void on_timer(int slot) override;
    void step() override;
};

}  // namespace gravewick
