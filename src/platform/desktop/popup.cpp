/*
 * Draws what the popups have in common: the dimmed game behind them, plates with round corners,
 * and centred text. draw prepares the canvas and then calls the subclass's draw_contents, which
 * builds its picture from the helpers here. Panels and buttons are plates laid on each other, the
 * outermost first.
 */
#include "platform/desktop/popup.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double dimming = 0.7;
constexpr engine::colour panel_fill = engine::colour::rgb(0x292336);
constexpr double panel_radius = 9;
constexpr double button_radius = 4;
constexpr double button_depth = 3;

}  // namespace

void popup::draw(engine::canvas& canvas) const {
    canvas.begin({}, rect::at({}, view_size));
    canvas.cover_view(engine::colours::black, dimming);
    draw_contents(canvas);
}

bool popup::any_pad_pressed(const engine::input_frame& input, engine::pad_button button) {
    return std::ranges::any_of(input.pads, [button](const engine::gamepad& pad) { return pad.pressed(button); });
}

// Each round end is a pile of thin strips. rise is the height of a strip's middle above the
// corner's centre, and the circle gives the inset: at radius 4 the first strip has rise 3.875 and
// inset about 3, the last one almost none.
void popup::draw_plate(engine::canvas& canvas, const rect& area, double radius, engine::colour fill) {
    constexpr double strip = 0.25;
    canvas.rectangle({area.left, area.top + radius, area.right, area.bottom - radius}, fill);
    for (int index = 0; index * strip < radius; ++index) {
        const double depth = index * strip;
        const double rise = radius - depth - strip / 2;
        const double inset = radius - std::sqrt(radius * radius - rise * rise);
        const double left = area.left + inset;
        const double right = area.right - inset;
        canvas.rectangle({left, area.top + depth, right, area.top + depth + strip}, fill);
        canvas.rectangle({left, area.bottom - depth - strip, right, area.bottom - depth}, fill);
    }
}

void popup::draw_panel(engine::canvas& canvas, const rect& area) {
    // The radius grows with the area, so the borders stay equally wide around the corners.
    draw_plate(canvas, area.grown(3), panel_radius + 3, ink);
    draw_plate(canvas, area.grown(1), panel_radius + 1, slate);
    draw_plate(canvas, area, panel_radius, panel_fill);
}

void popup::draw_button(engine::canvas& canvas, const rect& area, std::string_view label, engine::colour fill) const {
    // The face ends short of the button, so the darker plate shows beneath it as a lip.
    const rect face{area.left, area.top, area.right, area.bottom - button_depth};
    draw_plate(canvas, area.grown(1), button_radius + 1, ink);
    draw_plate(canvas, area, button_radius, mix(fill, ink, 0.45));
    draw_plate(canvas, face, button_radius, fill);
    draw_lines(canvas, label, face);
}

void popup::draw_lines(engine::canvas& canvas, std::string_view text, const rect& area) const {
    canvas.text(text, area.centre() - vec2{0, height_of(text) / 2},
                {.font = fonts_.body,
                 .align = engine::text_align::centre,
                 .shadow = {0, 1},
                 .edge = ink,
                 .max_width = area.width()});
}

double popup::height_of(std::string_view text) const {
    // '#' breaks a line: "a#b" has two, and an empty text still counts as one.
    return static_cast<double>(std::ranges::count(text, '#') + 1) * fonts_.body->line_height;
}

}  // namespace platform
