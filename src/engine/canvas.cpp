/*
 * Records drawing calls in order as commands, leaving out sprites, texts and rectangles that would
 * be invisible and limiting their alpha to 1.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace engine {

void canvas::begin(room_id room, const rect& view) {
    room_ = room;
    view_ = view;
    commands_.clear();
    // Must go back to 0 with the list, or backdrop() would reach beyond the commands of a shorter
    // new frame.
    backdrop_end_ = 0;
}

void canvas::sprite(sprite_id sprite, double frame, vec2 position, const sprite_style& style) {
    if (!sprite || at_most(style.alpha, 0)) return;
    // The tolerance keeps a frame a hair below a whole number from falling to the one before. A
    // negative remainder is raised by the frame count: of 4 frames, 5 shows 1 and -1 shows 3.
    const int shown = static_cast<int>(std::floor(frame + tolerance)) % sprite->frames;
    sprite_command command{sprite, shown < 0 ? shown + sprite->frames : shown, position, style};
    command.style.alpha = std::min(style.alpha, 1.0);
    commands_.emplace_back(command);
}

void canvas::text(std::string_view text, vec2 position, const text_style& style) {
    if (text.empty() || at_most(style.alpha, 0)) return;
    text_command command{std::string(text), position, style};
    command.style.alpha = std::min(style.alpha, 1.0);
    commands_.emplace_back(std::move(command));
}

void canvas::rectangle(const rect& area, colour fill, double alpha) {
    if (above(alpha, 0)) commands_.emplace_back(rectangle_command{area, fill, std::min(alpha, 1.0)});
}

void canvas::line(vec2 from, vec2 to, colour from_colour, colour to_colour) {
    commands_.emplace_back(line_command{from, to, from_colour, to_colour});
}

void canvas::bar(const rect& area, double percent, colour background, colour empty, colour full) {
    // At 25 percent a bar 80 wide is filled for 20; values outside 0 to 100 are clamped, so the
    // filling stays inside the area.
    const double share = std::clamp(percent / 100, 0.0, 1.0);
    rectangle(area.grown(1), colours::black);
    rectangle(area, background);
    rectangle(rect::at(area.top_left(), {area.width() * share, area.height()}), mix(empty, full, share));
}

std::vector<std::string> canvas::texts() const {
    std::vector<std::string> found;
    for (const draw_command& command : commands_) {
        const auto* drawn = std::get_if<text_command>(&command);
        if (drawn && std::ranges::find(found, drawn->text) == found.end()) found.push_back(drawn->text);
    }
    return found;
}

}  // namespace engine
