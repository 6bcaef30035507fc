/*
 * Runs the touch layout editor: it creates the buttons at their stored places, then checks the
 * pointer against three commands. Until a save, a dragged place exists only in its button object,
 * and saving and resetting reach those objects through `all<layout_button>()`.
 */
#include "frame/settings/layout_creator.h"

#include <array>

#include "baked/hud.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/dialogs/HUD_message.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/settings/layout_button.h"

namespace gravewick {
namespace {

struct command {
    button_face face;
    vec2 place;
};

constexpr std::array<command, 3> commands{{
    {button_face::save, view_centre + vec2{-60, 25}},
    {button_face::reset, view_centre + vec2{60, 25}},
    {button_face::back, view_centre + vec2{0, 65}},
}};

}  // namespace

void layout_creator::on_create() {
    // `inventory` has to stay the last enumerator, or the buttons after it are not created.
    for (int index = 0; index <= code_of(touch_button::inventory); ++index) {
        create<layout_button>(stored_place(game(), touch_button{index}), touch_button{index});
    }
}

// After the buttons' steps, so that what is saved lies on the grid.
void layout_creator::end_step() {
    // Ahead of the pause check, so backspace leaves even while paused, when the commands are
    // ignored.
    if (input().pressed(key::backspace)) return leave();
    if (paused()) return;
    for (const command& each : commands) {
        if (!pointer().pressed_in(rect::around(each.place, dialog_button_reach))) continue;
        if (each.face == button_face::back) return leave();
        play_sound(game(), snd_shotgun);
        return each.face == button_face::save ? save_controls() : restore_defaults();
    }
}

void layout_creator::save_controls() {
    for (const layout_button& each : all<layout_button>()) store_place(game(), each.button, each.position);
    dialog_message(game(), "Controls saved!");
}

void layout_creator::restore_defaults() {
    // Writes the defaults to the file at once; the buttons are then moved to what is read back
    // from it.
    reset_controls(game());
    for (layout_button& each : all<layout_button>()) each.place_at(stored_place(game(), each.button));
}

// Nothing is written on the way out, so drags since the last save are dropped.
void layout_creator::leave() {
    play_sound(game(), snd_shotgun);
    game().go_to(room_settings);
}

void layout_creator::draw(canvas& canvas) {
    for (const command& each : commands) canvas.sprite(spr_yeno, code_of(each.face), each.place);
}

}  // namespace gravewick
