/*
 * Chooses the pad slot that the rest of the game reads through game::controller. The probe and the
 * watcher take the highest connected slot, the checker the lowest. On the console the checker
 * binds first and then, in the main menu, creates the one watcher, which moves between its states
 * as the bound pad is lost, found and confirmed.
 */
#include "frame/devices/gamepads.h"

#include "baked/fonts.h"
#include "baked/rooms.h"
#include "frame/dialogs/dialogs.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

// The probe's binding when its search finds no pad.
constexpr int slot_without_a_pad = 2;
constexpr int probe_delay = 15;
constexpr int checker_delay = 5;
constexpr int confirmation_delay = 10;

/// Leaves the binding as it is when no pad is connected.
bool bind_last_connected(game& game) {
    for (int slot = pad_slots - 1; slot >= 0; --slot) {
        if (!game.input().pad(slot).connected) continue;
        game.controller = slot;
        return true;
    }
    return false;
}

// With pads in slots 0 and 1 this gives 0, where bind_last_connected() binds 1. With none it gives
// no_controller, so the checker does overwrite the old binding.
int first_connected(game& game) {
    for (int slot = 0; slot < pad_slots; ++slot) {
        if (game.input().pad(slot).connected) return slot;
    }
    return game::no_controller;
}

}  // namespace

void gamepad_probe::on_create() {
    game().controller = slot_without_a_pad;
    bind_last_connected(game());
    arm(scan_again, probe_delay);
}

void gamepad_probe::on_timer(int /*slot*/) { bind_last_connected(game()); }

void gamepad_checker::on_create() {
    if (!on(platform_kind::console)) return remove();
    // Noted now, because the room may have changed by the time the timer runs.
    in_main_menu_ = game().room() == room_main_menu;
    persistent = true;  // Or whoever leaves the room quickly enough would go on with no one watching his pad.
    arm(bind, checker_delay);
}

void gamepad_checker::on_timer(int /*slot*/) {
    game().controller = first_connected(game());
    persistent = false;
    // The watcher outlives its room, so coming back to the main menu must not add a second one.
    if (in_main_menu_ && !exists<gamepad_controller>()) create<gamepad_controller>({});
}

void gamepad_controller::on_create() {
    persistent = true;
    depth = depths::over_hud;
    arm(sample_frame_rate, frames_per_second);
}

void gamepad_controller::on_timer(int slot) {
    if (slot == sample_frame_rate) {
        arm(sample_frame_rate, frames_per_second);
        fps_counter = rounded(game().device().measured_frame_rate());
    } else if (bind_last_connected(game())) {
        // The plea goes only here, once a pad is still connected after the delay. If none is,
        // scanning starts again with the plea still up.
        state_ = state::watching;
        withdraw_plea(game());
    } else {
        state_ = state::reconnect_controller;
    }
}

void gamepad_controller::step() {
    if (state_ == state::watching && !game().pad().connected) {
        raise_plea(game(), "PLEASE RECONNECT CONTROLLER");
        state_ = state::reconnect_controller;
    }
    if (state_ == state::reconnect_controller && bind_last_connected(game())) {
        // While the timer runs neither branch of step() applies, so the delay is not started anew
        // each frame.
        state_ = state::alarm_check;
        arm(confirm, confirmation_delay);
    }
}

void gamepad_controller::draw(canvas& canvas) {
    if (profile().rank_name != debug_name) return;
    text_outline(canvas, "FPS: " + std::to_string(fps_counter) + "/30", on_screen({view_centre.x, 15}),
                 {.font = font2, .align = text_align::centre});
}

}  // namespace gravewick
