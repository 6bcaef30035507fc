#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Marks where the companions enter a map.
class bot_creator final : public game_object {
public:
    static constexpr kind_of<bot_creator, game_object> kind{"bot_creator"};

    /// Creates the companions that the player chose to take along, dressed and named, and is gone.
    void bring_companions();
};

}  // namespace gravewick
