/*
 * Drains SDL's event queue once per poll() and records each event, then hands the recording over
 * as one frame. Mouse and finger positions pass through to_view(), so the recorder gets them in
 * view coordinates. Mouse and touch share the pointers: the mouse is pointer 0, and so is the
 * finger in the first place of fingers_. Events not handled here go to the gamepads, once
 * look_for_gamepads() has made them.
 */
#include "platform/input/input_devices.h"

#include <algorithm>

#include "platform/video/letterbox.h"

namespace platform {
namespace {

using engine::key;
using engine::vec2;

constexpr int mouse_pointer = 0;
constexpr Uint32 double_tap_milliseconds = 300;

/// By position, so that W A S D lie together in every layout. What a key spells arrives as typed text.
std::optional<key> key_at(SDL_Scancode code) {
    // Needs the letters and digits of `key` to be in the same unbroken order as SDL's codes: D
    // lies three after A in both. SDL puts 0 after 9, so that digit has its own case.
    const auto counted_from = [code](key first, SDL_Scancode first_code) {
        return static_cast<key>(static_cast<int>(first) + code - first_code);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return counted_from(key::a, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return counted_from(key::digit1, SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return key::digit0;
        case SDL_SCANCODE_ESCAPE: return key::escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return key::enter;
        case SDL_SCANCODE_SPACE: return key::space;
        case SDL_SCANCODE_BACKSPACE: return key::backspace;
        default: return std::nullopt;
    }
}

}  // namespace

input_devices::input_devices(SDL_Window& window, vec2 view_size) : window_(window), view_size_(view_size) {
    // A touch must not arrive a second time as a click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StartTextInput();
}

engine::input_frame input_devices::poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    return input_.take();
}

// The order matters: the releases go into the recording first, and the frame holding them is then
// thrown away. The other way round, the next poll() would report them.
void input_devices::forget_held() {
    input_.release_all();
    input_.take();
}

void input_devices::rumble(int effect) {
    if (pads_) pads_->rumble(effect);
}

void input_devices::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_requested_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event.key); break;
        case SDL_TEXTINPUT: input_.type(event.text.text); break;
        case SDL_MOUSEMOTION: move_mouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle_mouse_button(event.button); break;
        case SDL_MOUSEWHEEL:
            // Only the direction counts, so an event of three notches is one turn. Purely sideways
            // scrolling has y at 0 and is left out.
            if (event.wheel.y != 0) input_.turn_wheel(event.wheel.y > 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_finger(event.tfinger); break;
        case SDL_APP_WILLENTERBACKGROUND: go_to_background(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) go_to_background();
            break;
        default:
            if (pads_) pads_->handle(event);
    }
}

void input_devices::handle_key(const SDL_KeyboardEvent& event) {
    const std::optional<key> which = key_at(event.keysym.scancode);
    if (!which) return;
    // The system's key repeat does not count as another press. Backspace alone repeats, as typed
    // text, because SDL_TEXTINPUT does not report it.
    if (event.repeat == 0) return input_.set_key(*which, event.state == SDL_PRESSED);
    if (which == key::backspace) input_.type("\b");
}

void input_devices::move_mouse(int x, int y) {
    input_.move_pointer(mouse_pointer, to_view({static_cast<double>(x), static_cast<double>(y)}));
}

void input_devices::handle_mouse_button(const SDL_MouseButtonEvent& event) {
    // Moves first, so that the press counts where the click happened.
    move_mouse(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT) input_.set_pointer(mouse_pointer, event.state == SDL_PRESSED);
    if (event.button == SDL_BUTTON_RIGHT) input_.set_right_button(event.state == SDL_PRESSED);
}

void input_devices::handle_finger(const SDL_TouchFingerEvent& event) {
    const std::optional<finger_id> finger({event.touchId, event.fingerId});
    // A new finger takes the first empty place; a known one is looked up by its ids. If the first
    // of two fingers lifts, the next to land becomes pointer 0 while the other stays pointer 1.
    const auto slot = std::ranges::find(fingers_, event.type == SDL_FINGERDOWN ? std::nullopt : finger);
    if (slot == fingers_.end()) return;  // One finger more than there are pointers.

    const int pointer = static_cast<int>(slot - fingers_.begin());
    const vec2 size = window_size();
    // SDL gives finger positions as shares of the window, from 0 to 1, so they are scaled to
    // window units first.
    input_.move_pointer(pointer, to_view({event.x * size.x, event.y * size.y}));
    if (event.type == SDL_FINGERMOTION) return;
    *slot = event.type == SDL_FINGERDOWN ? finger : std::nullopt;
    input_.set_pointer(pointer, slot->has_value());
    if (pointer == mouse_pointer && double_tap_as_right_button_) detect_double_tap(event);
}

void input_devices::detect_double_tap(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERUP) return input_.set_right_button(false);
    // Measured from touch to touch: taps at 1000 and 1250 are 250 apart and press the right
    // button. A third at 1450 does so too, since each tap becomes the last one.
    input_.set_right_button(last_tap_ && event.timestamp - *last_tap_ <= double_tap_milliseconds);
    last_tap_ = event.timestamp;
}

void input_devices::go_to_background() {
    // The fingers may lift unseen while the game is away. Later events of a forgotten finger find
    // no place and are dropped until it lands anew.
    fingers_ = {};
    input_.pause();
}

vec2 input_devices::window_size() const {
    int width = 0;
    int height = 0;
    // Asked anew each time, so a resized window needs no event of its own.
    SDL_GetWindowSize(&window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// A point on the bars counts as on the view's edge, so that the aim mark stays in sight.
vec2 input_devices::to_view(vec2 in_window) const {
    const vec2 point = letterbox::fit(view_size_, window_size()).to_view(in_window);
    return {std::clamp(point.x, 0.0, view_size_.x), std::clamp(point.y, 0.0, view_size_.y)};
}

}  // namespace platform
