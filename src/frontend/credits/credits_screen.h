#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The credits, which roll until a press ends them.
class credits_screen final : public game_object {
public:
    static constexpr kind_of<credits_screen, game_object> kind{"credits_screen"};

private:
    enum slot { allow_leaving };

    void on_create() override;
    void on_input() override;
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
