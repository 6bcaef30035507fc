/*
 * Shows one touch button in the editor, lets it be dragged and keeps it on the grid. Input sets or
 * clears `selected`, and the step moves a selected button to the pointer before it snaps the
 * place. The file is not written here; the editor reads `position` when it saves.
 */
#include "frame/settings/layout_button.h"

#include <array>

#include "baked/fonts.h"
#include "baked/hud.h"

namespace gravewick {
namespace {

constexpr double grid = 16;
constexpr vec2 digit_offset{-3, -6};
constexpr int lit_plate = 1;
constexpr int katana_icon = 2;

struct button_look {
    std::string_view name;
    sprite_id sprite;
    int frame;
    std::string_view digit{};
};

/// By `touch_button`.
constexpr std::array<button_look, 6> looks{{
    {"layout_grenade", spr_throw_button, 0},
    {"layout_meat", spr_throw_button, 1},
    {"layout_wp1", spr_slot_button, lit_plate, "1"},
    {"layout_wp2", spr_slot_button, lit_plate, "2"},
    {"layout_melee", spr_slot_button, lit_plate},
    {"layout_inventory", spr_inventory_button, 0},
}};

const button_look& look_of(touch_button button) { return looks.at(code_of(button)); }

}  // namespace

std::string_view layout_button::kind_name() const { return look_of(button).name; }

void layout_button::on_create() {
    sprite = look_of(button).sprite;
    frame = look_of(button).frame;
    // `frame` picks the look, so it must not advance as an animation would.
    frame_speed = 0;
}

void layout_button::on_input() {
    if (pointer().pressed_in(box())) selected = true;
    // Tested after the press and wherever the pointer is, so a drag also ends outside the button's
    // box.
    if (pointer().released) selected = false;
}

void layout_button::step() {
    // The snapping below runs without a drag too, so a button loaded at x 450 moves to 448.
    if (selected && !paused()) position = pointer().position;
    // A mouse can be dragged out of the window, and a button must not follow it there.
    position = {snapped(std::clamp(position.x, 0.0, view_size.x), grid),
                snapped(std::clamp(position.y, 0.0, view_size.y), grid)};
}

void layout_button::draw(canvas& canvas) {
    canvas.sprite(sprite, frame, position);
    // The icon is a second frame of the same sprite, laid over the plate.
    if (button == touch_button::melee) canvas.sprite(sprite, katana_icon, position);
    if (const std::string_view digit = look_of(button).digit; !digit.empty()) {
        canvas.text(digit, position + digit_offset, {.font = font0});
    }
}

}  // namespace gravewick
