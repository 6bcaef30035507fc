#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/catalogue.h"
#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/room_layout.h"

namespace engine {

struct sprite_style {
    vec2 scale{1, 1};
    double angle = 0;
    colour tint = colours::white;
    double alpha = 1;  ///< Above 1 is opaque; at 0 or below nothing is drawn.
    blend_mode blend = blend_mode::normal;
    vec2 shift{};  ///< Moves the picture off its origin, along its own axes, before it is scaled and turned.
    std::optional<rect> crop{};  ///< Only this much of the picture shows, measured from its origin along its own axes.
};

enum class text_align { left, centre, right };

/// A text's position is the top of its first line; "#" breaks lines, and each line is aligned on its own.
struct text_style {
    font_id font{};
    colour ink = colours::white;
    double alpha = 1;
    text_align align = text_align::left;
    vec2 shadow{};       ///< Where a copy in `edge` lies under the text; none at zero.
    double outline = 0;  ///< The width of an outline in `edge`.
    colour edge = colours::black;
    vec2 scale{1, 1};
    double angle = 0;        ///< About the position.
    double line_height = 0;  ///< The font's own at zero.
    double max_width = 0;    ///< A text wider than this (before `scale`) is squeezed to fit; no limit at zero.
    blend_mode blend = blend_mode::normal;
};

struct sprite_command {
    sprite_id sprite;
    int frame;  ///< Always one that the sprite has.
    vec2 position;
    sprite_style style;
};

struct text_command {
    std::string text;
    vec2 position;
    text_style style;
};

struct rectangle_command {
    rect area;
    colour fill;
    double alpha;
};

/// One room pixel wide, shading from one end to the other.
struct line_command {
    vec2 from;
    vec2 to;
    colour from_colour;
    colour to_colour;
};

/// The renderer picks the pieces that are in view.
struct scenery_command {
    const scenery_layer* layer;
};

using draw_command = std::variant<sprite_command, text_command, rectangle_command, line_command, scenery_command>;

/// Records one frame's picture, in room coordinates, for a renderer to replay. Drawing works without a screen.
class canvas {
public:
    void begin(room_id room, const rect& view);

    /// The frame's fraction is dropped, and a frame beyond the last wraps around.
    void sprite(sprite_id sprite, double frame, vec2 position, const sprite_style& style = {});
    void text(std::string_view text, vec2 position, const text_style& style);
    void rectangle(const rect& area, colour fill, double alpha = 1);
    void line(vec2 from, vec2 to, colour from_colour, colour to_colour);
    /// A bordered bar filled from the left, its colour going from `empty` to `full` as it fills.
    void bar(const rect& area, double percent, colour background, colour empty, colour full);
    void cover_view(colour fill, double alpha) { rectangle(view_, fill, alpha); }
    void scenery(const scenery_layer& layer) { commands_.emplace_back(scenery_command{&layer}); }
    /// What has been drawn so far is the room's backdrop, drawn alike in every picture of this version with the same
    /// view: a renderer may show a copy of it instead. Whoever draws it changes the version whenever it changes.
    void mark_backdrop(std::uint64_t version) {
        backdrop_end_ = commands_.size();
        backdrop_version_ = version;
    }

    /// None before the first frame.
    room_id room() const { return room_; }
    const rect& view() const { return view_; }
    std::span<const draw_command> commands() const { return commands_; }
    /// The commands that draw the backdrop come first; none when it is not marked.
    std::span<const draw_command> backdrop() const { return std::span(commands_).first(backdrop_end_); }
    std::uint64_t backdrop_version() const { return backdrop_version_; }
    /// Each different text in the picture, in the order of drawing.
    std::vector<std::string> texts() const;

private:
    room_id room_;
    rect view_;
    std::vector<draw_command> commands_;
    std::size_t backdrop_end_ = 0;
    std::uint64_t backdrop_version_ = 0;
};

}  // namespace engine
