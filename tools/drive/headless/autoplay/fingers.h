#pragma once

#include "drive/headless/autoplay/intent.h"
#include "frame/game.h"

namespace drive {

/// Turns intents into what a person does with the platform's devices.
class fingers {
public:
    void work(const intent& wanted, gravewick::game& game, engine::input_recorder& input);

private:
    void work_touch_screen(const intent& wanted, gravewick::game& game, engine::input_recorder& input);

    // For how many frames each thumb has been on its stick.
    int walking_ = 0;
    int aiming_ = 0;
    action due_ = action::none;  ///< The right thumb is on its way to this button.
};

}  // namespace drive
