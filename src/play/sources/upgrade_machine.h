#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Upgrades the gun in the player's hand and fills every reserve.
class upgrade_machine final : public game_object {
public:
    static constexpr kind_of<upgrade_machine, game_object> kind{"upgrade_machine"};
    upgrade_machine();

private:
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
