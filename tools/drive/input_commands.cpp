/*
 * Turns the words of a typed command into calls on the input recorder. A function reads its words
 * from `arguments` in order, so the order of the reads is the grammar of the command. The words a
 * recorder call needs are read before that call is made, which is how a refusal leaves the
 * recorder as it was.
 */
#include "drive/input_commands.h"

#include <array>
#include <utility>

namespace drive {
namespace {

// clang-format off
constexpr auto key_names = std::to_array<std::string_view>({
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "escape", "enter", "space", "backspace"});
// The index of a name is cast straight to the enum, so both lists must follow the order of their
// enums. The assertions below compare lengths only.
constexpr auto pad_button_names = std::to_array<std::string_view>({
    "a", "b", "x", "y", "lb", "rb", "rt", "start", "select", "rstick", "up", "down", "left", "right"});
// clang-format on
static_assert(key_names.size() == static_cast<std::size_t>(engine::key::count));
static_assert(pad_button_names.size() == static_cast<std::size_t>(engine::pad_button::count));

}  // namespace

void key_command(engine::input_recorder& input, arguments& words) {
    // "c" is at index 2 and so becomes the key whose value is 2.
    const auto key = static_cast<engine::key>(words.one_of(key_names));
    input.set_key(key, words.either("down", "up"));
}

void type_command(engine::input_recorder& input, arguments& words) { input.type(words.rest()); }

void pointer_command(engine::input_recorder& input, arguments& words) {
    const int id = words.integer(0, engine::pointer_count - 1);
    const bool moves = words.take("move");
    // After "move" the next word is already the point, so "down" or "up" is read only without it.
    const bool down = !moves && words.either("down", "up");
    // Moving comes before pressing, so that the press lands on the new point.
    input.move_pointer(id, words.point());
    if (!moves) input.set_pointer(id, down);
}

void button_command(engine::input_recorder& input, arguments& words) {
    // The result is dropped: the call is there to demand the word "right".
    words.one_of(std::to_array<std::string_view>({"right"}));
    input.set_right_button(words.either("down", "up"));
}

void wheel_command(engine::input_recorder& input, arguments& words) { input.turn_wheel(words.either("up", "down")); }

void pad_command(engine::input_recorder& input, arguments& words) {
    const int slot = words.integer(0, engine::pad_slots - 1);
    if (words.take("connect")) return input.connect_pad(slot, true);
    if (words.take("disconnect")) return input.connect_pad(slot, false);

    engine::vec2& left = input.left_stick(slot);
    engine::vec2& right = input.right_stick(slot);
    // Pairs a word with the address of its axis inside the recorder. A word that names no axis
    // falls through the loop and is read as a button.
    for (const auto& [name, axis] : {std::pair{"lx", &left.x}, {"ly", &left.y}, {"rx", &right.x}, {"ry", &right.y}}) {
        if (!words.take(name)) continue;
        *axis = words.number(-1, 1);
        return;
    }
    const auto button = static_cast<engine::pad_button>(words.one_of(pad_button_names));
    input.set_pad_button(slot, button, words.either("down", "up"));
}

}  // namespace drive
