#pragma once

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"

namespace gravewick {

/// An arrow that turns the ring of map cards toward its own side of the screen.
class button_next final : public game_object {
public:
    static constexpr kind_of<button_next, game_object> kind{"button_next"};

private:
    void on_create() override;
    void step() override;

    int side = 1;              ///< -1 left, 1 right.
    stick_latch tatti_change;  ///< One card for each push of the stick.
};

}  // namespace gravewick
