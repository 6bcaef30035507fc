#pragma once

#include "baked/hud.h"
#include "engine/canvas.h"
#include "frame/choices.h"

namespace gravewick {

/// The frames of `spr_pellox_buttons`.
enum class pad_glyph { a, b, x, y };

/// The picture of a gamepad button, beside whatever that button does.
inline void draw_pad_glyph(engine::canvas& canvas, pad_glyph glyph, engine::vec2 at,
                           const engine::sprite_style& style = {}) {
    canvas.sprite(spr_pellox_buttons, code_of(glyph), at, style);
}

}  // namespace gravewick
