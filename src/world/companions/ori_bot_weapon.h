#pragma once

#include "world/companions/companion_gun.h"

namespace gravewick {

/// The older companion's gun. It finds its own enemies, throws a few grenades, and has only so much ammunition.
class ori_bot_weapon final : public companion_gun {
public:
    static constexpr kind_of<ori_bot_weapon, companion_gun> kind{"ori_bot_weapon"};
    static constexpr double sight = 200;

    double seeing_range = 0;  ///< How much further than `sight` it fires.
    int grenades = 5;

private:
    enum slot { pick_enemy, check_magazine };

    void on_create() override;
    void on_animation_end() override;
    void on_timer(int slot) override;
    void step() override;
    void end_step() override;
    int take_from_reserve() override;

    bool enemy_in_throwing_spot() const;

    rounds_by_weapon clip;  ///< The reserves.
};

}  // namespace gravewick
