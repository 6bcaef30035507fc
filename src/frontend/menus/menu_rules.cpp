/*
 * Collects what the menu screens share: when a view covers the room, where leaving leads, and how
 * a click, a label and the music behave. The buttons and the carousel arrows call these functions
 * and keep no copy of the rules.
 */
#include "frontend/menus/menu_rules.h"

#include "baked/fonts.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/profile.h"
#include "frontend/menus/select_map.h"
#include "frontend/online/highscores.h"
#include "frontend/player_room/player_room_buttons.h"

namespace gravewick {
namespace {

// The player room returns to the last room recorded, or to the main menu if there is none. The map
// room leads to the mode room, and all others lead to the main menu.
room_id room_behind(const game& game) {
    if (game.room() == room_player && game.choices.last_room) return game.choices.last_room;
    return game.room() == room_select_map ? room_game_settings : room_main_menu;
}

}  // namespace

bool menu_covered(game& game) { return game.exists<highscores>(); }

bool pad_may_leave(game& game) {
    const auto* tabs = game.first<player_room_buttons>();
    // Where there are tabs, B leaves only while they are selected.
    return !menu_covered(game) && (!tabs || tabs->selected);
}

void menu_click(game& game) {
    game.audio().stop(snd_shotgun);
    play_sound(game, snd_shotgun);
}

void draw_button_label(canvas& canvas, std::string_view label, vec2 button_centre, double alpha) {
    constexpr vec2 offset{0, -9};
    constexpr double size = 1.15;
    text_shadowed(canvas, label, button_centre + offset,
                  {.font = font_menu, .alpha = alpha, .align = text_align::centre, .scale = uniform(size)});
}

void fade_menu_music(game& game, double volume) {
    constexpr int milliseconds = 900;
    game.audio().fade(snd_menu, volume, milliseconds);
}

void go_back(game& game) {
    menu_click(game);
    // A chosen map has begun to fade the music out. The desktop's "sound" setting is its full-screen switch.
    if (game.on(platform_kind::desktop) || setting(game, "sound")) fade_menu_music(game, 1);
    game.go_to(room_behind(game));
}

void show_highscores(game& game) {
    const map_entry* map = game.one<select_map>().shown_map();
    // Nothing opens without a map, and a second call does not stack another table on the first.
    if (map && !menu_covered(game)) game.create<highscores>({}, *map);
}

}  // namespace gravewick
