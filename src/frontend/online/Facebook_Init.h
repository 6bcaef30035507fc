#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Sees a login through: it looks at the status once a second until the player is in, or has refused.
class Facebook_Init final : public game_object {
public:
    static constexpr kind_of<Facebook_Init, game_object> kind{"Facebook_Init"};

private:
    enum slot { poll };

    void on_create() override;
    void on_timer(int slot) override;
};

}  // namespace gravewick
