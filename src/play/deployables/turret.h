#pragma once

#include "play/deployables/deployable.h"

namespace gravewick {

/// Shoots at the nearest zombie in range, wall or no wall, until its rounds are spent.
class turret final : public deployable {
public:
    static constexpr kind_of<turret, deployable> kind{"turret"};
    /// From 1 to 4.
    explicit turret(int level = 1) : my_lvl(level) {}

    int bullets = 0;

private:
    enum slot { cycle };
    enum gun_frame { base, ready, firing, recoiling };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void draw(canvas& canvas) override;
    bool fits_here() const override;
    bool prompts_when_blocked() const override { return false; }

    void aim();
    void fire();

    int my_lvl;
    handle<instance> enemy;
    bool shoot = false;  ///< The enemy is in range.
    int shoot_image = ready;
    double turret_angle = 0;
    double yscale = 1;  ///< Flips the gun while it points left.
};

}  // namespace gravewick
