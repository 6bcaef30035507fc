/*
 * Runs one button of the death screen, by pointer or gamepad. step() takes input while play is not
 * paused, act() restarts the room or sets ask, and ask_to_quit() then polls the dialog in each
 * step until it has an answer. Each button reads the gamepad for itself, through a latch of its
 * own.
 */
#include "frame/controls/dead_buttons.h"

#include "baked/hud.h"
#include "frame/dialogs/dialogs.h"

namespace gravewick {
namespace {

constexpr vec2 retry_place = view_centre + vec2{-64, 120};
constexpr vec2 quit_place = view_centre + vec2{64, 120};
constexpr double resting_alpha = 0.8;
constexpr double chosen_scale = 1.3;

}  // namespace

dead_buttons::dead_buttons(action role) : role_(role), pad_selected(role == action::retry) {
    sprite = spr_dead_buttons;
    frame = code_of(role);
    frame_speed = 0;
    alpha = 0;
    depth = depths::over_hud;
    axis_change.hold();  // He may have died running.
}

void dead_buttons::step() {
    if (paused()) {
        // A press of A that answers a dialog falls into the pause. With x_can cleared, its release
        // does nothing, and a fresh press has to set it again.
        x_can = false;
    } else {
        read_gamepad();
        if (pointer().released_in(box())) act();
    }
    if (ask) ask_to_quit();
}

void dead_buttons::ask_to_quit() {
    const dialog_answer answer = dialog_question(game(), "Are you sure?");
    // An answer of none means that the question is still open, so the next step asks again.
    ask = answer == dialog_answer::none;
    if (answer == dialog_answer::first) game().quit_match();
    if (answer == dialog_answer::second) close_dialog(game());
}

void dead_buttons::read_gamepad() {
    const gamepad& pad = game().console_pad();
    if (axis_change.across(pad) != 0) pad_selected = !pad_selected;
    x_can |= pad.pressed(pad_button::a);
    if (pad_selected && x_can && pad.released(pad_button::a)) act();
}

void dead_buttons::act() {
    if (role_ == action::retry) {
        game().restart_room();
    } else {
        ask = true;
    }
}

void dead_buttons::end_step() {
    position = on_screen(role_ == action::retry ? retry_place : quit_place);
    visible = !signals().ask;
}

void dead_buttons::draw(canvas& canvas) {
    // Eased before the pause check, so the fade goes on while nothing is drawn. From 0 to 0.8
    // takes eight draws.
    alpha = approach(alpha, pointer().held_in(box().grown(1)) ? 1 : resting_alpha, 0.1);
    if (paused()) return;
    game_object::draw(canvas);
    if (on(platform_kind::console) && pad_selected) {
        canvas.sprite(sprite, frame, position, {.scale = uniform(chosen_scale)});
    }
}

}  // namespace gravewick
