/*
 * Sets up a menu room when it opens: it records the room, corrects the stored marksmanship,
 * creates the buttons and then adds what the main menu, mode room or map room needs. Afterwards it
 * keeps drawing the header and the player's record, passes drags on to that record, polls the
 * reset question and lets the opening flash die away.
 */
#include "frontend/menus/menu_button_creator.h"

#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frontend/menus/menu_layout.h"
#include "frontend/menus/mode_info.h"
#include "frontend/menus/screen_fade.h"
#include "frontend/menus/select_map.h"
#include "frontend/online/version_checker.h"

namespace gravewick {
namespace {

constexpr double flash_rate = 0.1;
constexpr int mission_delay = 50;

/// A blast or a piercing shot counts several hits, so the hits can outrun the shots.
marksmanship repaired_marksmanship(game& game) {
    marksmanship counts = stored_marksmanship(game);
    // With 40 shots and 55 hits, the hits are cut to 40 and stored, so the correction lasts beyond
    // this room.
    if (counts.hits > counts.shots) {
        counts.hits = counts.shots;
        store_marksmanship(game, counts);
    }
    return counts;
}

}  // namespace

void menu_button_creator::on_create() {
    depth = depths::menu_header;
    const room_id room = game().room();
    // The player room is left out so that going back from it still finds the room the player came
    // from.
    if (room != room_player) game().choices.last_room = room;
    const marksmanship counts = repaired_marksmanship(game());

    create_menu_buttons(game());
    if (room == room_main_menu) open_main_menu();
    if (room == room_game_settings) open_mode_room(counts);
    if (room == room_select_map) open_map_selection();
}

void menu_button_creator::open_main_menu() {
    audio().loop(snd_menu);
    if (game().device().network_connected()) create<version_checker>(position);
}

void menu_button_creator::open_mode_room(const marksmanship& counts) {
    // The sheet exists in the mode room alone, so input and drawing test for it first.
    sheet.emplace(game(), counts);
    if (on(platform_kind::console)) create<mode_info>({});
    choose_daily_mission(game());
    arm(show_mission, mission_delay);
}

void menu_button_creator::open_map_selection() {
    create<screen_fade>(position, screen_fade::way::clear);
    create<select_map>(view_centre);
}

void menu_button_creator::on_timer(int /*slot*/) {
    const std::optional<daily_mission>& mission = game().choices.mission;
    // On the console the mode room already has a note for the focused mode, so the mission does
    // not get one there.
    if (!mission || exists<mode_info>()) return;
    const calendar_date today = game().device().today();
    create<mode_info>({}).show("Day " + std::to_string(today.month) + "." + std::to_string(today.day) + ".2011##" +
                               mission->task());
}

void menu_button_creator::on_input() {
    if (!sheet) return;
    sheet->drag(pointer(), paused());
}

void menu_button_creator::draw(canvas& canvas) {
    reset.poll(game());

    const bool has_header = shows_profile(game().room());
    if (sheet) sheet->draw(canvas);
    if (has_header) profile_header::draw_rank(canvas, profile());
    if (has_header || game().room() == room_player) header.draw_balance(canvas, profile());

    if (flashing()) canvas.cover_view(colours::white, white_alpha);
    // Falls from 1 by 0.1 with each drawing, so the flash lasts about ten frames.
    white_alpha = approach(white_alpha, 0, flash_rate);
}

}  // namespace gravewick
