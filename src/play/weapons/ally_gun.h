#pragma once

#include "frame/game_object.h"
#include "play/weapons/weapon_id.h"

namespace gravewick {

/// A companion's gun, as far as the fridge knows it.
class ally_gun : public game_object {
public:
    static constexpr kind_of<ally_gun, game_object> kind{"ally_gun"};

    /// Changes to that weapon, with a full magazine and ready to fire.
    virtual void arm_with(weapon_id id) = 0;
};

}  // namespace gravewick
