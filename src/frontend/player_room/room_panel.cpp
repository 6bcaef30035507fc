/*
 * Gives the room's panels their shared frame step: slide, then gamepad, then the panel's own
 * update. Focus comes in through take_focus and goes back to the tab strip on button B.
 */
#include "frontend/player_room/room_panel.h"

#include "frontend/player_room/player_room_buttons.h"

namespace gravewick {
namespace {

constexpr double slide_speed = 8;

}  // namespace

room_panel::room_panel(room_tab own_tab, entrance way_in) : tab(own_tab), entrance_(way_in) {
    visible = tab == room_tab::skills;
}

void room_panel::take_focus() {
    selected = true;
    focused_in_frame_ = game().frame_number();
    pad_change.hold();
}

void room_panel::on_input() {
    if (visible && !paused() && pointer().pressed) on_press(pointer().position);
}

void room_panel::step() {
    slide();
    if (selected && focused_in_frame_ != game().frame_number() && !paused()) {
        const gamepad& pad = game().console_pad();
        if (pad.released(pad_button::b)) {
            one<player_room_buttons>().take_focus();
        } else {
            read_pad(pad);
        }
    }
    // Reached even while the panel is hidden or a dialog is open, so overrides must check for
    // themselves.
    update();
}

void room_panel::slide() {
    if (!visible) {
        // Parking a hidden panel makes it slide in afresh the next time it is shown.
        position.x = entrance_.parked_x;
        alpha = 0;
    } else if (position.x < start.x) {
        position.x += slide_speed;
        alpha = approach(alpha, 1, entrance_.fade_step);
    }
}

}  // namespace gravewick
