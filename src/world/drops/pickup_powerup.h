#pragma once

#include "frame/game_object.h"
#include "world/drops/shelf_life.h"

namespace gravewick {

enum class powerup_kind { adrenaline, max_ammo, money, health, grip };

/// A turning, glowing icon that only the player takes.
class pickup_powerup final : public game_object {
public:
    static constexpr kind_of<pickup_powerup, game_object> kind{"pickup_powerup"};
    explicit pickup_powerup(powerup_kind which = powerup_kind::adrenaline) : ala(which) {}

private:
    enum slot { take_effect };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void draw(canvas& canvas) override;

    static constexpr int lifetime = 360;

    powerup_kind ala;  ///< What it gives.
    shelf_life life_{lifetime};
    int pulse_ = 0;
};

/// A zombie's chance of leaving one.
void maybe_drop_powerup(game& game, vec2 at, double luck);

}  // namespace gravewick
