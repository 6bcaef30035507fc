/*
 * Advances and draws the trophy banner in one pass: each draw call first moves it by one pixel or
 * counts one tick of the hold, so its pace follows the draw calls. Nothing moves until
 * create_trophy() sets show_trophy, and slide() clears it once the banner is out of view.
 */
#include "frame/awards/trophy_banner.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "frame/game.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr int resting_y = 64;
constexpr int hold_frames = 80;
constexpr double fade_distance = 10;
constexpr double text_width = 124;  ///< To the banner's right end, which stops short of the ammunition plate.

}  // namespace

void trophy_banner::slide() {
    if (trophy_way == way::down) {
        if (trophy_y < resting_y) ++trophy_y;
        // The frame of arrival counts too: from 80 the timer reaches 1 after 79 frames, and the
        // last of them already moves the banner up to 63.
        if (trophy_y >= resting_y && --trophy_timer <= 1) trophy_way = way::up;
    }
    if (trophy_way == way::up && --trophy_y < hidden_y) {
        trophy_way = way::down;
        trophy_timer = hold_frames;
        show_trophy = false;
    }
}

void trophy_banner::draw_trophy_banner(canvas& canvas) {
    if (!show_trophy) return;
    slide();
    const vec2 centre{canvas.view().centre().x, canvas.view().top + trophy_y};
    // 0 at the view's top edge, 0.5 at a height of 5 and 1 at 10.
    const double alpha = trophy_y / fade_distance;
    canvas.sprite(spr_show_trophy, 0, centre, {.alpha = alpha});
    canvas.sprite(spr_trophys, code_of(trophy_icon), centre + vec2{-64, -26}, {.alpha = alpha});
    text_shadowed(canvas, row_of(trophy_icon).banner, centre + vec2{-44, -12},
                  {.font = font_menu, .alpha = alpha, .max_width = text_width});
}

}  // namespace gravewick
