#pragma once

#include <string_view>

#include "frontend/menus/menu_button.h"

/// The choices of the mode room: the game mode and the number of companions.
namespace gravewick {

struct mode_row {
    menu_button_code button;
    game_mode mode;
    std::string_view message;      ///< Behind the button's info icon.
    std::string_view description;  ///< For the console's panel.
};

/// Null for a button that chooses no mode.
const mode_row* mode_of(menu_button_code button);

bool is_locked(const game& game, game_mode mode);

/// Goes on to the maps, or says why not.
void choose_mode(game& game, game_mode mode);

/// One companion fewer at -1, one more at 1, as far as the phones that have been found allow.
void change_companions(game& game, int step);

}  // namespace gravewick
