/*
 * Lets the things on a map share one use prompt. A caller asks through `check_use` in each frame
 * in which it wants the hint; `check_use` stores the text and raises `visible`, and `draw` lowers
 * it again. An accepted press arms the `rest` alarm, and until that runs out further requests are
 * refused.
 */
#include "frame/dialogs/message.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "frame/ally_parent.h"
#include "frame/devices/pad_glyph.h"

namespace gravewick {
namespace {

constexpr double reach = 10;
constexpr int rest_frames = 5;
constexpr vec2 bottom_centre{view_centre.x, view_size.y};
// Spans x 176 to 304 and y 274 to 320 in the 480 by 320 view.
constexpr rect press_zone = rect{-64, -46, 64, 0}.moved(bottom_centre);
constexpr double text_width = 116;

/// Hints are written for a finger; the other platforms name their button instead.
std::string worded_for(platform_kind platform, std::string hint) {
    constexpr std::string_view click = "Click";
    const std::size_t at = hint.find(click);
    if (at == std::string::npos || platform == platform_kind::touch) return hint;
    // On the desktop "100$#Click to open" becomes "100$#E- to open".
    return hint.replace(at, click.size(), platform == platform_kind::desktop ? "E-" : "A-");
}

}  // namespace

void message::on_create() {
    visible = false;
    depth = depths::controls;
}

bool message::check_use(const instance& thing, std::string_view hint) {
    if (!can_press()) return false;
    visible = true;
    text = hint;

    // `within_reach` has to come first: it is false without a hero, which keeps the two
    // dereferences after it from an empty handle.
    const bool able = within_reach(game(), thing) && match().hero->is_up() && !match().hero->reviving;
    if (!able || paused() || !use_pressed()) return false;
    visible = false;
    arm(rest, rest_frames);
    return true;
}

bool message::use_pressed() const {
    return input().pressed(key::e) || game().console_pad().pressed(pad_button::a) ||
           (on(platform_kind::touch) && input().any_pointer_pressed_in(press_zone));
}

void message::draw(canvas& canvas) {
    visible = false;
    const vec2 anchor = on_screen(bottom_centre);
    canvas.sprite(spr_use_plate, 0, anchor + vec2{0, -13});
    canvas.text(worded_for(game().config.platform, text), anchor + vec2{-57, -36},
                {.font = font0, .shadow = {-1, -1}, .max_width = text_width});
    if (on(platform_kind::console)) {
        draw_pad_glyph(canvas, pad_glyph::a, anchor + vec2{-60, -10}, {.scale = uniform(0.7)});
    }
}

bool within_reach(game& game, const instance& thing) {
    return game.match.hero && thing.distance_to(*game.match.hero) < reach;
}

std::string price_hint(int price, std::string_view action) {
    return std::to_string(price) + "$#Click to " + std::string(action);
}

bool offer_for_sale(game& game, const instance& thing, int price, std::string_view action) {
    // The money goes last, so it is taken only for an accepted press. With 60 in hand and a price
    // of 100, the press is used up and the answer is false.
    return within_reach(game, thing) && check_use(game, thing, price_hint(price, action)) && game.match.spend(price);
}

}  // namespace gravewick
