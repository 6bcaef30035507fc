#pragma once

#include <string>

#include "frame/game_object.h"

namespace gravewick {

/// Asks for what only the player can bring back, over every dialog. Use it through `raise_plea` in dialogs.h.
class plea_window final : public game_object {
public:
    static constexpr kind_of<plea_window, game_object> kind{"plea_window"};

    std::string text;

private:
    void on_create() override;
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
