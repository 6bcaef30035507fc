#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/input.h"
#include "platform/input/gamepads.h"

namespace platform {

/// Turns what SDL reports of keyboard, mouse, touch screen and gamepads into one `input_frame` per frame.
class input_devices {
public:
    input_devices(SDL_Window& window, engine::vec2 view_size);

    /// Apart from construction, because it takes a while. Throws std::runtime_error if the system will not have it.
    void look_for_gamepads() { pads_.emplace(input_); }

    /// All that has happened since the last call.
    engine::input_frame poll();
    /// What is held now counts no more, and neither does its release.
    void forget_held();
    /// The window was closed, or the process was asked to end.
    bool quit_requested() const { return quit_requested_; }

    void set_double_tap_as_right_button(bool on) { double_tap_as_right_button_ = on; }
    void rumble(int effect);

private:
    using finger_id = std::pair<SDL_TouchID, SDL_FingerID>;

    void handle(const SDL_Event& event);
    void handle_key(const SDL_KeyboardEvent& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void detect_double_tap(const SDL_TouchFingerEvent& event);
    void move_mouse(int x, int y);
    void go_to_background();
    engine::vec2 window_size() const;
    engine::vec2 to_view(engine::vec2 in_window) const;

    SDL_Window& window_;
    engine::vec2 view_size_;
    engine::input_recorder input_;
    std::optional<gamepads> pads_;
    std::array<std::optional<finger_id>, engine::pointer_count> fingers_;
    bool double_tap_as_right_button_ = false;
    std::optional<Uint32> last_tap_;
    bool quit_requested_ = false;
};

}  // namespace platform
