/*
 * Joins a carousel to a room panel: pointer and pad turn the entries, and the drawing helpers lay
 * a card of text beside the current one. `draw_card` gives the corner from which the lines are
 * placed, and card and text take the carousel's alpha, so they fade as one.
 */
#include "frontend/player_room/carousel_panel.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr carousel_shape ring_shape{.wraps = true, .next_drop = 10, .far_distance = 40};
constexpr double text_width = 196;
constexpr double small_print_scale = 1.15;

/// From the panel to the first line of each card.
constexpr std::array<vec2, 3> card_offsets{{{16, -44}, {16, -22}, {-10, -2}}};

}  // namespace

carousel_panel::carousel_panel(room_tab own_tab, sprite_id pictures, int entries)
    : room_panel(own_tab, {}), entries_(pictures, entries, ring_shape) {}

void carousel_panel::on_input() {
    // A hidden panel takes no gestures, and its ring does not settle until it is shown again.
    if (!visible) return;
    if (entries_.follow_pointer(game(), position) == carousel::gesture::tap) on_tap(pointer().position);
    entries_.motion.settle();
}

void carousel_panel::read_pad(const gamepad& pad) {
    // A turn of 0 leaves the entry as it was, so there is no feedback without a push.
    if (!entries_.turn(pad_change.down(pad))) return;
    play_sound(game(), snd_shotgun_reload);
    play_vibration(game(), haptic::pulse);
}

vec2 carousel_panel::draw_card(canvas& canvas, card shape) const {
    // The drag offset is part of the corner, so lines placed from it move with the card.
    const vec2 corner = position + card_offsets.at(code_of(shape)) + vec2{0, entries_.motion.cur_x};
    canvas.sprite(spr_shop_card, code_of(shape), corner, {.alpha = entries_.motion.cur_alpha});
    return corner;
}

void carousel_panel::draw_line(canvas& canvas, std::string_view text, vec2 at, font_id font, colour ink,
                               vec2 shadow) const {
    text_shadowed(
        canvas, text, at,
        {.font = font, .ink = ink, .alpha = entries_.motion.cur_alpha, .shadow = shadow, .max_width = text_width});
}

void carousel_panel::draw_description(canvas& canvas, std::string_view text, vec2 at) const {
    // The width limit counts before scaling: 196 / 1.15 is about 170, which fills 196 again once
    // drawn at 1.15.
    text_shadowed(canvas, text, at,
                  {.font = mainosfont,
                   .alpha = entries_.motion.cur_alpha,
                   .shadow = {1, 1},
                   .scale = uniform(small_print_scale),
                   .max_width = text_width / small_print_scale});
}

}  // namespace gravewick
