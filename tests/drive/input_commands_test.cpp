/*
 * Gives input commands to a recorder and checks that a single take delivers them all as one
 * frame's input. No driver or game is involved, only the commands' parsing and what they record.
 */
#include "drive/input_commands.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(input_commands, arrive_in_the_next_frame) {
    input_recorder input;
    const auto give = [&](auto command, std::string_view line) {
        drive::arguments words(line);
        command(input, words);
    };
    give(drive::key_command, "7 down");
    // Typed text is taken as it stands, with the leading blank and both inner ones; splitting it
    // into words would lose them.
    give(drive::type_command, " two  blanks");
    give(drive::pointer_command, "1 down 10 20");
    // The move leaves the pointer held, and the frame reports the latest position.
    give(drive::pointer_command, "1 move 30.5 40");
    give(drive::button_command, "right down");
    give(drive::wheel_command, "down");
    // In "2 down down" the first down names the button and the second says what happens to it.
    // Setting ry leaves the stick's x at 0.
    for (const char* line : {"2 connect", "2 rstick down", "2 down down", "2 ry -0.5"}) give(drive::pad_command, line);

    const input_frame frame = input.take();
    EXPECT_TRUE(frame.keys.pressed(key::digit7) && frame.right_button.pressed && frame.wheel_down);
    EXPECT_EQ(frame.typed, " two  blanks");
    EXPECT_TRUE(frame.pointers[1].held);
    EXPECT_EQ(frame.pointers[1].position, (vec2{30.5, 40}));
    const gamepad& pad = frame.pads[2];
    EXPECT_TRUE(pad.connected && pad.pressed(pad_button::rstick) && pad.pressed(pad_button::down));
    EXPECT_EQ(pad.right_stick, (vec2{0, -0.5}));
}

}  // namespace
