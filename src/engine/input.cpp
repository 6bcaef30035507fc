/*
 * Turns device events into frames and answers questions about the current one. The recorder
 * changes one running frame as events arrive; take hands out a copy and resets what lasts for a
 * single frame, while held buttons, sticks and pointer positions carry over. begin_frame then
 * stores such a copy in the input state and adds its typed bytes to text that builds up across
 * frames.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/text.h"

namespace engine {
namespace {

constexpr std::size_t typed_limit = 1024;
constexpr gamepad untouched_pad{};

template <class Action>
void for_each_button(input_frame& frame, Action action) {
    for (button_state& button : frame.keys) action(button);
    for (button_state& button : frame.pointers) action(button);
    action(frame.right_button);
    for (gamepad& pad : frame.pads) {
        for (button_state& button : pad) action(button);
    }
}

}  // namespace

void input_recorder::set(button_state& button, bool down) {
    // Repeated down events for a held button end here, so they cause no second press.
    if (button.held == down) return;
    button.held = down;
    (down ? button.pressed : button.released) = true;
}

void input_recorder::set_key(key which, bool down) {
    // This runs ahead of the check for repeats, so a backspace that the device repeats keeps
    // rubbing out characters.
    if (which == key::backspace && down) type("\b");
    set(frame_.keys[which], down);
}

void input_recorder::connect_pad(int slot, bool connected) {
    gamepad& pad = frame_.pads.at(slot);
    // Unplugging wipes the pad without marking its buttons as released.
    if (!connected) pad = {};
    pad.connected = connected;
}

void input_recorder::release_all() {
    // Going through set marks each held button as released, so the next frame reports the release.
    for_each_button(frame_, [](button_state& button) { set(button, false); });
    for (gamepad& pad : frame_.pads) pad.left_stick = pad.right_stick = {};
}

void input_recorder::pause() {
    release_all();
    frame_.system_pause = true;
}

input_frame input_recorder::take() {
    input_frame taken = frame_;
    // A button that went down and up between two frames is no longer held, so the copy is given
    // held from pressed. The recorder's own state stays up, and the following frame reads it as
    // not held.
    for_each_button(taken, [](button_state& button) { button.held = button.held || button.pressed; });
    for_each_button(frame_, [](button_state& button) { button.pressed = button.released = false; });
    frame_.wheel_up = frame_.wheel_down = frame_.system_pause = false;
    frame_.typed.clear();
    return taken;
}

void input_state::begin_frame(const input_frame& frame) {
    frame_ = frame;
    for (const char byte : frame.typed) {
        if (byte == '\b') {
            drop_last_character(typed_);
        } else {
            typed_ += byte;
        }
    }
    // Once over the limit, the oldest bytes go first.
    if (typed_.size() > typed_limit) typed_.erase(0, typed_.size() - typed_limit);
}

bool input_state::any_pointer_pressed_in(const rect& zone) const {
    return std::ranges::any_of(frame_.pointers, [&](const pointer_state& each) { return each.pressed_in(zone); });
}

bool input_state::any_pointer_released_in(const rect& zone) const {
    return std::ranges::any_of(frame_.pointers, [&](const pointer_state& each) { return each.released_in(zone); });
}

const gamepad& input_state::pad(int slot) const {
    // The range is tested before at(), which would throw for a bad slot.
    return slot >= 0 && slot < pad_slots && frame_.pads.at(slot).connected ? frame_.pads.at(slot) : untouched_pad;
}

void input_state::clear() {
    typed_.clear();
    frame_.keys = {};
    // Assigning through the base type resets only the button flags; the pointer keeps its
    // position.
    for (button_state& button : frame_.pointers) button = {};
}

void input_state::keep_keys_for_typing() {
    const button_state enter = frame_.keys[key::enter];
    frame_.keys = {};
    frame_.keys[key::enter] = enter;
}

}  // namespace engine
