#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The first thing in every run: settles the platform, applies the settings, loads the profile, then opens the menu.
class startup final : public game_object {
public:
    static constexpr kind_of<startup, game_object> kind{"startup"};

private:
    enum slot { open_menu };

    void on_create() override;
    void on_timer(int slot) override;
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
