#include "frontend/menus/mode_info.h"

#include "baked/fonts.h"
#include "baked/mode_room.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr double fade_rate = 0.1;
constexpr vec2 text_place{23, 200};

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
    text_shadowed(canvas, my_info, text_place, {.font = font_menu, .alpha = alpha});
}

}  // namespace gravewick
