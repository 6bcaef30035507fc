/*
 * Keeps the centre of a touch button as two numbers in an ini file, and knows a button's keys, its
 * fallback place and its default place from one table. The button's code picks the row, so the
 * rows must stand in the order of `touch_button`.
 */
#include "frame/profile/touch_layout.h"

#include <array>

namespace gravewick {
namespace {

// A reset stores `standard`, while a read is given `when_missing` as its fallback: 450 against 290
// for the grenade's x.
struct layout_row {
    std::string_view x_key;
    std::string_view y_key;
    vec2 standard;
    vec2 when_missing;
};

constexpr std::array<layout_row, 6> rows{{
    {"grenade_x", "grenade_y", {450, 144}, {290, 80}},
    {"meat_x", "meat_y", {450, 187}, {290, 107}},
    {"wp1_x", "wp1_y", {379, 92}, {235, 60}},
    {"wp2_x", "wp2_y", {425, 92}, {265, 60}},
    {"wp_melee_x", "wp_melee_y", {25, 152}, {25, 152}},
    {"inventory_x", "inventory_y", {379, 144}, {379, 144}},
}};

}  // namespace

save_file& layout_file(game& game) { return game.saves().file("button_layout.ini"); }

vec2 stored_place(game& game, touch_button button) {
    const layout_row& row = rows.at(code_of(button));
    return {layout_file(game).number("layout", row.x_key, row.when_missing.x, {0, view_size.x}),
            layout_file(game).number("layout", row.y_key, row.when_missing.y, {0, view_size.y})};
}

void store_place(game& game, touch_button button, vec2 place) {
    const layout_row& row = rows.at(code_of(button));
    layout_file(game).write("layout", row.x_key, place.x);
    layout_file(game).write("layout", row.y_key, place.y);
}

void reset_controls(game& game) {
    // Counting the rows gives the button, so row 0 is stored as `grenade`, at 450, 144.
    for (int index = 0; const layout_row& row : rows) store_place(game, touch_button{index++}, row.standard);
}

}  // namespace gravewick
