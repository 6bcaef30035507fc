#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// clang-format off
enum class key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    escape, enter, space, backspace, count
};
// clang-format on

enum class pad_button { a, b, x, y, lb, rb, rt, start, select, rstick, up, down, left, right, count };

inline constexpr int pointer_count = 2;  ///< Pointer 0 is the first touch, or the mouse with its left button.
inline constexpr int pad_slots = 4;

/// A tap shorter than a frame is pressed, held and released all at once, so it is never lost.
struct button_state {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

template <class Button>
class button_set {
public:
    bool held(Button button) const { return (*this)[button].held; }
    bool pressed(Button button) const { return (*this)[button].pressed; }
    bool released(Button button) const { return (*this)[button].released; }

    button_state& operator[](Button button) { return states_[static_cast<std::size_t>(button)]; }
    const button_state& operator[](Button button) const { return states_[static_cast<std::size_t>(button)]; }
    auto begin() { return states_.begin(); }
    auto end() { return states_.end(); }

private:
    std::array<button_state, static_cast<std::size_t>(Button::count)> states_{};
};

struct pointer_state : button_state {
    vec2 position{};

    bool pressed_in(const rect& zone) const { return pressed && zone.encloses(position); }
    bool held_in(const rect& zone) const { return held && zone.encloses(position); }
    bool released_in(const rect& zone) const { return released && zone.encloses(position); }
};

struct gamepad : button_set<pad_button> {
    bool connected = false;
    vec2 left_stick{};  ///< From -1 to 1; down is positive.
    vec2 right_stick{};
};

/// All that the user did during one frame. Pointers are in view coordinates.
struct input_frame {
    button_set<key> keys{};
    std::array<pointer_state, pointer_count> pointers{};
    button_state right_button{};
    bool wheel_up = false;
    bool wheel_down = false;
    std::array<gamepad, pad_slots> pads{};
    std::string typed{};        ///< '\b' rubs out a character.
    bool system_pause = false;  ///< The system has sent the game to the background.
};

/// Gathers device events, in the order they come, into one `input_frame` per frame.
class input_recorder {
public:
    void set_key(key which, bool down);
    void type(std::string_view text) { frame_.typed += text; }
    void move_pointer(int id, vec2 position) { frame_.pointers.at(id).position = position; }
    void set_pointer(int id, bool down) { set(frame_.pointers.at(id), down); }
    void set_right_button(bool down) { set(frame_.right_button, down); }
    void turn_wheel(bool up) { (up ? frame_.wheel_up : frame_.wheel_down) = true; }

    void connect_pad(int slot, bool connected);
    void set_pad_button(int slot, pad_button button, bool down) { set(frame_.pads.at(slot)[button], down); }
    vec2& left_stick(int slot) { return frame_.pads.at(slot).left_stick; }
    vec2& right_stick(int slot) { return frame_.pads.at(slot).right_stick; }

    /// Lets go of everything that is held.
    void release_all();
    void pause();

    input_frame take();

private:
    static void set(button_state& button, bool down);

    input_frame frame_;
};

/// The input as handlers see it during a frame.
class input_state {
public:
    void begin_frame(const input_frame& frame);

    bool held(key which) const { return frame_.keys.held(which); }
    bool pressed(key which) const { return frame_.keys.pressed(which); }
    bool released(key which) const { return frame_.keys.released(which); }

    /// In view coordinates.
    const pointer_state& pointer(int id = 0) const { return frame_.pointers.at(id); }
    bool any_pointer_pressed_in(const rect& zone) const;
    bool any_pointer_released_in(const rect& zone) const;
    const button_state& right_button() const { return frame_.right_button; }
    bool wheel_up() const { return frame_.wheel_up; }
    bool wheel_down() const { return frame_.wheel_down; }

    /// A slot without a pad, or out of range, reads as a pad that nobody touches.
    const gamepad& pad(int slot) const;

    bool system_pause() const { return frame_.system_pause; }

    /// The last thousand or so bytes that were typed.
    const std::string& typed() const { return typed_; }

    /// Forgets the typed text and what keys and pointers did in this frame.
    void clear();
    /// What has been typed so far was meant for someone who is gone, and is nobody else's.
    void forget_typed() { typed_.clear(); }
    /// For the rest of this frame keys only type: all but Enter read as untouched.
    void keep_keys_for_typing();
    /// For the rest of this frame the key only types.
    void keep_for_typing(key which) { frame_.keys[which] = {}; }

private:
    input_frame frame_;
    std::string typed_;
};

}  // namespace engine
