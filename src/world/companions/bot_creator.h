#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Marks where the companions enter a map.
class bot_creator final : public game_object {
public:
    static constexpr kind_of<bot_creator, game_object> kind{"bot_creator"};
};

}  // namespace gravewick
