#include "frontend/menus/mode_info.h"

#include "baked/fonts.h"
#include "baked/mode_room.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr double fade_rate = 0.1;
// The note is pinned below the mode buttons, clear of the player's portrait and his record, which stays readable
// for the whole visit. Its lines are a little closer than the font's, so that five of them fit.
constexpr vec2 text_place{312, 239};
constexpr double text_width = 158;
constexpr double line_height = 15;

}  // namespace

void mode_info::show(std::string_view text) {
    my_info = text;
    fade = true;
}

void mode_info::on_create() {
    alpha = 0;
    depth = depths::menu_note;
}

void mode_info::step() { alpha = approach(alpha, fade ? 1 : 0, fade_rate); }

void mode_info::draw(canvas& canvas) {
    if (alpha == 0) return;
    canvas.sprite(spr_mode_info, 0, position, {.alpha = alpha});
    text_shadowed(canvas, my_info, text_place,
                  {.font = font_menu, .alpha = alpha, .line_height = line_height, .max_width = text_width});
}

}  // namespace gravewick
