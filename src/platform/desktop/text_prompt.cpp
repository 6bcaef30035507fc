/*
 * Collects a line of text from typed characters, pointers and pads, all read in each update.
 * Pointers and the pads' A button strike a key on the grid; the pads' other buttons and the
 * keyboard's enter and escape go straight to carry_out. Whatever adds or erases characters passes
 * through type, which enforces the rules for the text. Pointers and pads share focus_, the key
 * that is highlighted. Times are counted in updates, so update has to run once a frame.
 */
#include "platform/desktop/text_prompt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/text.h"

namespace platform {
namespace {

using engine::pad_button;

// Both layouts need the same rows of `columns` characters, because character_at looks up either
// one by the same place.
constexpr std::array<std::string_view, 4> small_keys{"1234567890", "qwertyuiop", "asdfghjkl'", "zxcvbnm-_."};
constexpr std::array<std::string_view, 4> capital_keys{"1234567890", "QWERTYUIOP", "ASDFGHJKL&", "ZXCVBNM+!?"};
// Labels, hints and buttons follow the order of the command enum: their index is cast to a
// command.
constexpr std::array<std::string_view, 5> command_labels{"SHIFT", "SPACE", "DELETE", "CANCEL", "OK"};
constexpr std::array<std::string_view, 5> command_hints{"LB", "Y", "X", "B", "START"};
constexpr std::array command_buttons{pad_button::lb, pad_button::y, pad_button::x, pad_button::b, pad_button::start};
constexpr int columns = 10;
constexpr int command_row = small_keys.size();
constexpr int rows = command_row + 1;
// The commands have to divide the columns evenly: ten columns for five commands give each two.
constexpr int command_span = columns / command_labels.size();

constexpr std::size_t longest_text = 64;
constexpr double stick_threshold = 0.55;
constexpr int repeat_delay = 10;
constexpr int repeat_interval = 3;
constexpr int blink_frames = 15;

constexpr rect panel{36, 18, 444, 302};
constexpr rect heading{52, 24, 428, 70};
constexpr rect field{53, 74, 427, 102};
// The keys reach from here to (430, 286), which leaves 16 units of the panel below them for the
// pad hints.
constexpr vec2 first_key{50, 111};
constexpr vec2 key_pitch{38, 35};
constexpr double key_margin = 2.5;
constexpr double field_padding = 10;

int columns_of_key(int row) { return row == command_row ? command_span : 1; }

}  // namespace

text_prompt::text_prompt(popup_fonts fonts, measure width_of, std::string_view prompt, std::string_view preset)
    : popup(fonts), width_of_(std::move(width_of)), prompt_(prompt), text_(preset), capitals_(preset.empty()) {}

/// Margin included, so that no touch falls between two keys.
rect text_prompt::area_of(place key) {
    const int span = columns_of_key(key.row);
    // Either column of a wide key leads to its first: in the last row, column 5 gives 5 - 5 % 2 =
    // 4.
    const int first_column = key.column - key.column % span;
    return rect::at(first_key + vec2{first_column * key_pitch.x, key.row * key_pitch.y},
                    {span * key_pitch.x, key_pitch.y});
}

char text_prompt::character_at(place key) const {
    // Only for the rows above the commands; at() throws for the command row.
    return (capitals_ ? capital_keys : small_keys).at(key.row).at(key.column);
}

void text_prompt::update(const engine::input_frame& input) {
    ++frames_since_typing_;
    read_keyboard(input);
    for (const engine::pointer_state& pointer : input.pointers) read_pointer(pointer);
    read_pads(input);
}

void text_prompt::read_keyboard(const engine::input_frame& input) {
    // Comes before enter, as type ignores whatever arrives after the prompt has closed.
    type(input.typed);
    if (input.keys.pressed(engine::key::enter)) carry_out(command::accept);
    if (input.keys.pressed(engine::key::escape)) carry_out(command::cancel);
}

void text_prompt::read_pointer(const engine::pointer_state& pointer) {
    // A pointer that merely hovers leaves the focus alone. One that is held moves it, and the key
    // is struck on release, so a finger may still slide to another key.
    if (!pointer.held && !pointer.released) return;
    const vec2 offset = pointer.position - first_key;
    // Rounded down, not towards zero: 10 units left of the grid has to become column -1, which is
    // rejected, and not column 0.
    const place key{static_cast<int>(std::floor(offset.x / key_pitch.x)),
                    static_cast<int>(std::floor(offset.y / key_pitch.y))};
    if (key.column < 0 || key.column >= columns || key.row < 0 || key.row >= rows) return;
    focus_ = key;
    if (pointer.released) strike(key);
}

text_prompt::place text_prompt::direction_of(const engine::gamepad& pad) {
    const auto along = [&pad](pad_button less, pad_button more, double tilt) {
        if (pad.held(less) || tilt < -stick_threshold) return -1;
        return pad.held(more) || tilt > stick_threshold ? 1 : 0;
    };
    return {along(pad_button::left, pad_button::right, pad.left_stick.x),
            along(pad_button::up, pad_button::down, pad.left_stick.y)};
}

void text_prompt::read_pads(const engine::input_frame& input) {
    pad_connected_ = std::ranges::any_of(input.pads, &engine::gamepad::connected);
    place direction;
    // The first pad that points anywhere steers; the others are not added to it.
    for (const engine::gamepad& pad : input.pads) {
        if (direction == place{}) direction = direction_of(pad);
    }
    // Called once an update even without a direction, because that is what resets the repeat. It
    // precedes the A button, which then strikes the key just reached.
    steer(direction);
    if (any_pad_pressed(input, pad_button::a)) strike(focus_);
    for (std::size_t index = 0; index < command_buttons.size(); ++index) {
        if (any_pad_pressed(input, command_buttons.at(index))) carry_out(static_cast<command>(index));
    }
}

void text_prompt::steer(place direction) {
    // A new direction moves at once, at count 0. Held on, it moves again at 12, 15, 18 and so on:
    // the first multiples of the interval past the delay.
    frames_held_ = std::exchange(held_direction_, direction) == direction ? frames_held_ + 1 : 0;
    const bool repeats = frames_held_ >= repeat_delay && frames_held_ % repeat_interval == 0;
    if (frames_held_ != 0 && !repeats) return;
    // Adding the size before the remainder wraps a step to the left: from column 0 to 9, or to 8
    // among the wide commands. An odd column is kept in the command row, so going down and up
    // again returns to the same key.
    focus_.column = (focus_.column + direction.column * columns_of_key(focus_.row) + columns) % columns;
    focus_.row = (focus_.row + direction.row + rows) % rows;
}

void text_prompt::strike(place key) {
    // Two columns share a command: 4 and 5 both give 2, which is erase.
    if (key.row == command_row) return carry_out(static_cast<command>(key.column / command_span));
    type(std::string(1, character_at(key)));
    if (text_.size() == 1) capitals_ = false;  // A name starts with one capital.
}

void text_prompt::carry_out(command wanted) {
    switch (wanted) {
        case command::shift: capitals_ = !capitals_; break;
        case command::space: type(" "); break;
        case command::erase: type("\b"); break;
        case command::cancel: text_.clear(); [[fallthrough]];
        case command::accept: close(); break;
    }
}

void text_prompt::type(std::string_view bytes) {
    if (closed()) return;
    // The bytes of one character arrive singly, so the length is checked only after the loop, in
    // whole characters.
    for (const char byte : bytes) {
        frames_since_typing_ = 0;
        if (byte == '\b') {
            engine::drop_last_character(text_);
        } else if (byte != '#') {  // It would break the line wherever the text is shown.
            text_ += byte;
        }
    }
    while (engine::count_characters(text_) > longest_text) engine::drop_last_character(text_);
}

void text_prompt::draw_contents(engine::canvas& canvas) const {
    draw_panel(canvas, panel);
    draw_lines(canvas, prompt_, heading);
    draw_field(canvas);
    draw_keys(canvas);
}

void text_prompt::draw_field(engine::canvas& canvas) const {
    const engine::font_id font = fonts().body;
    const double room = field.width() - 2 * field_padding;
    const vec2 start{field.left + field_padding, field.centre().y - font->line_height / 2};
    draw_plate(canvas, field.grown(1.5), 5.5, ink);
    draw_plate(canvas, field, 4, paper);
    canvas.text(text_, start, {.font = font, .ink = ink, .max_width = room});
    // Typing sets the count to 0, so the caret is visible for the first 15 frames after it and
    // blinks from then on.
    if (frames_since_typing_ / blink_frames % 2 != 0) return;
    // Text wider than the field is squeezed into it, so the caret stops at the same limit.
    const vec2 caret = start + vec2{std::min(width_of_(text_, font), room) + 1, 0};
    canvas.rectangle(rect::at(caret, {1.5, font->line_height}), accent);
}

void text_prompt::draw_keys(engine::canvas& canvas) const {
    const auto draw_key = [&](place key, std::string_view label, engine::colour fill) {
        // Areas are compared, not places, so a command lights up when the focus is on either of
        // its columns.
        draw_button(canvas, area_of(key).grown(-key_margin), label, area_of(key) == area_of(focus_) ? accent : fill);
    };
    for (place key; key.row < command_row; ++key.row) {
        for (key.column = 0; key.column < columns; ++key.column)
            draw_key(key, std::string(1, character_at(key)), slate);
    }
    for (int index = 0; index * command_span < columns; ++index) {
        const place key{index * command_span, command_row};
        const auto which = static_cast<command>(index);
        // OK is lit all the time, SHIFT only while capitals are on.
        const bool lit = which == command::accept || (which == command::shift && capitals_);
        draw_key(key, command_labels.at(index), lit ? mix(slate, gold, 0.4) : mix(slate, ink, 0.25));
        if (!pad_connected_) continue;
        canvas.text(command_hints.at(index), {area_of(key).centre().x, area_of(key).bottom},
                    {.font = fonts().note, .ink = gold, .align = engine::text_align::centre});
    }
}

}  // namespace platform
