#pragma once

#include <optional>

#include "frame/game_object.h"
#include "frontend/menus/player_sheet.h"
#include "frontend/menus/profile_header.h"
#include "frontend/menus/reset_question.h"

namespace gravewick {

/// Furnishes the menu room that places it with buttons and whatever else belongs there, and opens it with a flash.
class menu_button_creator final : public game_object {
public:
    static constexpr kind_of<menu_button_creator, game_object> kind{"menu_button_creator"};

    bool flashing() const { return white_alpha > 0; }

    reset_question reset;

private:
    enum slot { show_mission };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void draw(canvas& canvas) override;

    void open_main_menu();
    void open_mode_room(const marksmanship& counts);
    void open_map_selection();

    double white_alpha = 1;
    profile_header header;
    std::optional<player_sheet> sheet;
};

}  // namespace gravewick
