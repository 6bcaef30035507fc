#pragma once

#include <string_view>

#include "engine/canvas.h"

/// The two ways in which the game makes a text stand out from what is behind it, and the room a line has.
namespace gravewick {

/// Where a line of text is drawn: as wide as this, before any scaling, in this font. A wider line is squeezed.
struct text_window {
    double width;
    engine::font_id font;
};

/// Over a black copy that lies lower, by 2 pixels unless the style says otherwise.
inline void text_shadowed(engine::canvas& canvas, std::string_view text, engine::vec2 at, engine::text_style style) {
    if (style.shadow == engine::vec2{}) style.shadow = {0, 2};
    canvas.text(text, at, style);
}

/// Inside a 2-pixel outline in the style's `edge` colour.
inline void text_outline(engine::canvas& canvas, std::string_view text, engine::vec2 at, engine::text_style style) {
    style.outline = 2;
    canvas.text(text, at, style);
}

}  // namespace gravewick
