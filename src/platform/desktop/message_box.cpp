/*
 * Sizes a panel to its text once, in the middle of the view, and closes on a key, a pad button or
 * a pointer let go on OK.
 */
#include "platform/desktop/message_box.h"

namespace platform {
namespace {

constexpr double panel_width = 320;
constexpr double padding = 18;
constexpr vec2 button_size{90, 30};

}  // namespace

// The three paddings lie above the text, between text and button, and below the button.
// rect::around takes half sizes, hence the divisions by 2.
message_box::message_box(popup_fonts fonts, std::string_view text)
    : popup(fonts),
      text_(text),
      panel_(rect::around(view_size / 2, vec2{panel_width, height_of(text) + button_size.y + 3 * padding} / 2)),
      button_(rect::around({view_size.x / 2, panel_.bottom - padding - button_size.y / 2}, button_size / 2)) {}

void message_box::update(const engine::input_frame& input) {
    using engine::key;
    using engine::pad_button;
    for (const key each : {key::enter, key::escape, key::space}) {
        if (input.keys.pressed(each)) close();
    }
    for (const pad_button each : {pad_button::a, pad_button::b, pad_button::start}) {
        if (any_pad_pressed(input, each)) close();
    }
    for (const engine::pointer_state& pointer : input.pointers) {
        if (pointer.released_in(button_)) close();
    }
}

void message_box::draw_contents(engine::canvas& canvas) const {
    draw_panel(canvas, panel_);
    // With the padding taken off, this area is exactly as high as the text.
    draw_lines(canvas, text_, rect{panel_.left, panel_.top, panel_.right, button_.top}.grown(-padding));
    draw_button(canvas, button_, "OK", accent);
}

}  // namespace platform
