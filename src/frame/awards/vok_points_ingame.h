#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The "+8" with a coin that rises above the player when he earns VOK-Points.
class vok_points_ingame final : public game_object {
public:
    static constexpr kind_of<vok_points_ingame, game_object> kind{"vok_points_ingame"};

    int coins = 0;

private:
    void on_create() override;
    void step() override;
    void draw(canvas& canvas) override;

    double yy = 0;  ///< How far it has risen.
};

}  // namespace gravewick
