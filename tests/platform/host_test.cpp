/*
 * Feeds made-up SDL events and virtual gamepads to a real host and checks the input frame that
 * comes out of the next poll. Events wait in SDL's queue until something polls, so a test pushes a
 * whole sequence first and one poll then reports it together. The popups read the same queue and
 * block until they are closed, which is why their answers are pushed before they open. The last
 * test times the frame clock by itself.
 */
#include "platform/desktop/host.h"

#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

#include "baked/fonts.h"
#include "platform/desktop/text_prompt.h"
#include "support/virtual_pad.h"

namespace {

using namespace engine;

constexpr platform::popup_fonts fonts{gravewick::namefont, gravewick::mainosfont};

/// A window of 1160x640: the view at twice its size, with a bar of 100 on each side.
class hosting : public testing::Test {
protected:
    // The hints must be set before the host exists, as SDL picks its video driver when it starts;
    // that is why the host is an optional, filled in here. The closing poll takes away the events
    // of starting up, so that a test sees its own alone.
    hosting() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        virtual_pad::shut_out_real_pads();
        host.emplace(platform::host_settings{{"test", {480, 320}, {1160, 640}}, platform::default_asset_dir(), fonts});
        host->input().look_for_gamepads();
        poll();
    }

    input_frame poll() { return host->input().poll(); }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void push_key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{.type = down ? SDL_KEYDOWN : SDL_KEYUP};
        event.key.state = down;
        event.key.repeat = repeat;
        event.key.keysym.scancode = code;
        push(event);
    }
    static void push_text(const char* text) {
        SDL_Event event{.type = SDL_TEXTINPUT};
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        push(event);
    }
    static void push_click(Uint8 button, bool down, int x, int y) {
        SDL_Event event{.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
        event.button.button = button;
        event.button.state = down;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    // SDL gives a finger's place as a share of the window, from 0 to 1, so the defaults mean its
    // middle.
    static void push_finger(SDL_EventType type, SDL_FingerID finger, float x = 0.5F, float y = 0.5F) {
        SDL_Event event{.type = type};
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        push(event);
    }
    static void push_tap(vec2 in_view) {
        for (const SDL_EventType type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            // From view to window: x is doubled and moved past the bar, y is doubled, and both are
            // divided by the window's size. For (320, 268) that is 740 / 1160 and 268 / 320. Both
            // events land in the same poll.
            push_finger(type, 1, static_cast<float>((100 + 2 * in_view.x) / 1160), static_cast<float>(in_view.y / 320));
        }
    }

    std::optional<platform::host> host;
};

TEST_F(hosting, keys_count_by_position_and_only_backspace_repeats) {
    push_key(SDL_SCANCODE_W, true);
    push_text("z");
    push_key(SDL_SCANCODE_9, true);
    push_key(SDL_SCANCODE_9, false);
    push_key(SDL_SCANCODE_D, true, true);
    push_key(SDL_SCANCODE_BACKSPACE, true);
    push_key(SDL_SCANCODE_BACKSPACE, true, true);
    const input_frame frame = poll();
    // The W key counts as w although it typed a z, as on a French keyboard. A press and release
    // within one poll must both be reported, or a quick tap would be lost.
    EXPECT_TRUE(frame.keys.pressed(key::w) && frame.keys.pressed(key::digit9) && frame.keys.released(key::digit9));
    EXPECT_FALSE(frame.keys.held(key::d));
    EXPECT_EQ(frame.typed, "z\b\b");
}

TEST_F(hosting, the_mouse_is_the_first_pointer_in_view_coordinates) {
    push_click(SDL_BUTTON_LEFT, true, 300, 100);
    input_frame frame = poll();
    EXPECT_TRUE(frame.pointers[0].pressed);
    // (300 - 100) / 2 = 100 across and 100 / 2 = 50 down.
    EXPECT_EQ(frame.pointers[0].position, (vec2{100, 50}));

    push_click(SDL_BUTTON_RIGHT, true, 1150, 100);
    frame = poll();
    EXPECT_TRUE(frame.right_button.pressed);
    // 1150 lies in the right bar and would be 525 in the view, so it is held at the edge, 480.
    EXPECT_EQ(frame.pointers[0].position, (vec2{480, 50}));
}

TEST_F(hosting, each_finger_keeps_its_pointer_and_a_third_is_ignored) {
    for (const SDL_FingerID finger : {7, 8, 9}) push_finger(SDL_FINGERDOWN, finger);
    // The third finger got no pointer, so lifting it must not release one of the other two.
    push_finger(SDL_FINGERUP, 9);
    input_frame frame = poll();
    EXPECT_TRUE(frame.pointers[0].pressed && frame.pointers[1].pressed && !frame.pointers[1].released);

    push_finger(SDL_FINGERUP, 7);
    push_finger(SDL_FINGERMOTION, 8, 0.5F, 0.25F);
    frame = poll();
    EXPECT_TRUE(frame.pointers[0].released && frame.pointers[1].held);
    EXPECT_EQ(frame.pointers[1].position, (vec2{240, 80}));

    // Finger 8 is still down here, so the taps take the pointer that finger 7 gave up.
    for (const bool wanted : {false, true}) {
        host->set_double_tap_as_right_button(wanted);
        push_tap({});
        push_tap({});
        EXPECT_EQ(poll().right_button.pressed, wanted);
    }
}

TEST_F(hosting, losing_the_focus_lets_go_and_pauses) {
    push_key(SDL_SCANCODE_A, true);
    push_finger(SDL_FINGERDOWN, 1);
    poll();
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(event);
    const input_frame frame = poll();
    // Neither the key nor the finger gets an event of its own for letting go; the loss of focus
    // has to do it.
    EXPECT_TRUE(frame.system_pause);
    EXPECT_FALSE(frame.keys.held(key::a) || frame.pointers[0].held);
}

TEST_F(hosting, pads_keep_their_slots_across_unplugging) {
    std::optional<virtual_pad> first(1);
    std::optional<virtual_pad> second(2);
    poll();
    first.reset();
    second->press(SDL_CONTROLLER_BUTTON_BACK, true);
    input_frame frame = poll();
    EXPECT_FALSE(frame.pads[0].connected);
    EXPECT_TRUE(frame.pads[1].pressed(pad_button::select));

    second.reset();
    EXPECT_FALSE(poll().pads[1].held(pad_button::select));
    second.emplace(2);
    frame = poll();
    // The second pad returns to its old slot although the first one is free.
    EXPECT_TRUE(!frame.pads[0].connected && frame.pads[1].connected);
}

TEST_F(hosting, a_pad_has_sticks_a_trigger_and_motors) {
    virtual_pad pad(1);
    poll();
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 2000);
    pad.tilt(SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    const gamepad read = poll().pads[0];
    // 2000 of 32767 is about 0.06 of the way, which must count as a stick at rest.
    EXPECT_EQ(read.left_stick, vec2{});
    EXPECT_EQ(read.right_stick, (vec2{0, -1}));
    EXPECT_TRUE(read.pressed(pad_button::rt));

    host->play_haptic(97);
    // Kept now, since the next effect writes over it.
    const Uint16 shot = pad.heavy_motor;
    host->play_haptic(77);
    EXPECT_GT(shot, 0);
    EXPECT_GT(pad.heavy_motor, shot);
}

TEST_F(hosting, the_prompt_can_be_answered_with_a_pad_alone) {
    virtual_pad pad(1);
    poll();
    platform::text_prompt prompt(fonts, {}, "Name?", "");
    const auto tap = [&](std::initializer_list<SDL_GameControllerButton> buttons) {
        for (const SDL_GameControllerButton button : buttons) {
            // Down and up go through separate polls, so that every press reaches the prompt as a
            // new one.
            for (const bool down : {true, false}) {
                pad.press(button, down);
                prompt.update(poll());
            }
        }
    };
    constexpr auto a = SDL_CONTROLLER_BUTTON_A;
    constexpr auto up = SDL_CONTROLLER_BUTTON_DPAD_UP;
    // Types P, o and o, then X takes back the last letter. In the next line Y adds the space, the
    // shoulder button turns the next letter into a capital O, and one step up from it is the 9.
    tap({SDL_CONTROLLER_BUTTON_DPAD_LEFT, a, SDL_CONTROLLER_BUTTON_DPAD_LEFT, a, a, SDL_CONTROLLER_BUTTON_X});
    tap({SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, a, up, a});
    EXPECT_EQ(prompt.text(), "Po O9");
    EXPECT_FALSE(prompt.closed());
    tap({up, a});
    EXPECT_TRUE(prompt.closed());
    EXPECT_EQ(prompt.text(), "Po O9");
}

TEST_F(hosting, the_prompt_takes_keys_and_touches_and_keeps_them_from_the_game) {
    push_key(SDL_SCANCODE_BACKSPACE, true);
    push_text("ö#&");
    push_key(SDL_SCANCODE_RETURN, true);
    // Backspace removes the whole ä, which is two bytes in UTF-8, and the # is not accepted.
    EXPECT_EQ(host->prompt_text("Name?", "Jä"), "Jö&");
    push_key(SDL_SCANCODE_RETURN, false);
    // The prompt used up the press of Enter, so the game must not see its release.
    EXPECT_FALSE(poll().keys.released(key::enter));

    push_tap({400, 268});
    EXPECT_EQ(host->prompt_text("Name?", "Kept"), "Kept");
    push_tap({320, 268});
    EXPECT_EQ(host->prompt_text("Name?", "Cancelled"), "");
}

TEST_F(hosting, quitting_ends_any_popup) {
    push({.type = SDL_QUIT});
    EXPECT_EQ(host->prompt_text("Name?", "Unconfirmed"), "");
    host->show_message_box("Never read");
    EXPECT_TRUE(host->input().quit_requested());
}

TEST(frame_clock, sleeps_through_a_frame_and_does_not_race_after_a_stall) {
    using namespace std::chrono_literals;
    platform::frame_clock clock;
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_at_start = std::clock();
    for (int frame = 0; frame < 7; ++frame) clock.wait_for_next_frame();
    // If the clock made up for the 300 ms lost above, the waits would return at once.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
    // At most 50 ms of processor time: a clock that spun instead of sleeping would use about as
    // much as the time that passes.
    EXPECT_LT(std::clock() - cpu_at_start, CLOCKS_PER_SEC / 20);
}

}  // namespace
