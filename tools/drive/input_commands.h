#pragma once

#include "drive/arguments.h"
#include "engine/input.h"

/// The commands that stand in for a player's hands. One that is refused changes nothing.
namespace drive {

void key_command(engine::input_recorder& input, arguments& words);
void type_command(engine::input_recorder& input, arguments& words);
void pointer_command(engine::input_recorder& input, arguments& words);
void button_command(engine::input_recorder& input, arguments& words);
void wheel_command(engine::input_recorder& input, arguments& words);
void pad_command(engine::input_recorder& input, arguments& words);

}  // namespace drive
