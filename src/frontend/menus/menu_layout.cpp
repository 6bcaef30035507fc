/*
 * Turns a table of rows into the buttons of the current room. Rows for other rooms, or whose
 * condition fails, are skipped; the rest are created in table order, and each gets its own delay
 * before it slides in. The table gives starting points outside the view, while the buttons work
 * out their final height and stopping place themselves.
 */
#include "frontend/menus/menu_layout.h"

#include <array>

#include "baked/rooms.h"
#include "frontend/menus/menu_button.h"

namespace gravewick {
namespace {

using code = menu_button_code;

enum class condition { always, on_touch, off_console, in_survival };

struct button_row {
    room_id room;
    vec2 from;
    code button;
    std::string_view label;
    int delay;
    condition when = condition::always;
};

constexpr double off_left = -64;
constexpr double off_right = view_size.x + 64;

// Rows with the same room and starting point form one column, from top to bottom, so their order
// here matters. The y is not the final one, because the button adds its own drop: in the mode
// room, 64 becomes 110 for WWZ, then 136 for SURVIVAL and 162 for CHALLENGE. A skipped row leaves
// no gap.
constexpr auto buttons = std::to_array<button_row>({
    {room_main_menu, {off_right, 100}, code::facebook, "FACEBOOK", 1, condition::on_touch},
    {room_main_menu, {off_right, 100}, code::start, "START", 1},
    {room_main_menu, {off_right, 100}, code::options, "OPTIONS", 10},
    {room_main_menu, {off_right, 100}, code::quit, "QUIT", 20},

    {room_game_settings, {off_right, 64}, code::wwz, "WWZ", 1},
    {room_game_settings, {off_right, 64}, code::survival, "SURVIVAL", 5},
    {room_game_settings, {off_right, 64}, code::challenge, "CHALLENGE", 10},
    {room_game_settings, {off_right, 64}, code::bots, "BOTS", 15},
    {room_game_settings, {off_right, 64}, code::back, "BACK", 25},

    {room_settings, {off_right, 120}, code::reset_profile, "RESET PROFILE", 1},
    {room_settings, {off_right, 120}, code::reset_skills, "RESET SKILL-P", 5},
    {room_settings, {off_right, 120}, code::help, "HELP", 10, condition::off_console},
    {room_settings, {off_right, 120}, code::back, "BACK", 15},
    {room_settings, {off_left, 128}, code::change_hud, "CHANGE HUD   ", 10, condition::on_touch},

    {room_select_map, {off_right, 216}, code::back, "BACK", 1},
    {room_select_map, {off_right, 0}, code::highscores, "HIGHSCORES   ", 1, condition::in_survival},

    {room_player, {off_right, 221}, code::back, "BACK", 5},
    {room_help, {off_right, -16}, code::back, "BACK", 1},
});

bool holds(const game& game, condition when) {
    switch (when) {
        case condition::on_touch: return game.on(platform_kind::touch);
        case condition::off_console: return !game.on(platform_kind::console);
        case condition::in_survival: return game.in_mode(game_mode::survival);
        case condition::always: break;
    }
    return true;
}

// These are the top buttons of their columns on the console, where FACEBOOK is left out. Rooms
// without one of them start with nothing focused, and their BACK button still answers to pad B.
bool has_first_focus(code button) {
    return button == code::start || button == code::wwz || button == code::reset_profile;
}

}  // namespace

bool shows_profile(room_id room) { return room == room_main_menu || room == room_game_settings; }

void create_menu_buttons(game& game) {
    // Gets no slide and no table row, since the button puts itself in its fixed place on the
    // header.
    if (shows_profile(game.room())) game.create<menu_button>({}, code::player, "PLAYER");
    for (const button_row& row : buttons) {
        if (row.room != game.room() || !holds(game, row.when)) continue;
        auto& button = game.create<menu_button>(row.from, row.button, row.label);
        button.slide_in_after(row.delay);
        // At most one button per room may start with the focus, or several would answer the same
        // push.
        button.focused = game.on(platform_kind::console) && has_first_focus(row.button);
    }
}

}  // namespace gravewick
