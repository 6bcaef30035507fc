/*
 * Draws the player's rank and point balance. Rank drawing keeps no state, whereas each balance
 * draw also moves the coin's animation on by one step, so its pace follows the number of draws.
 */
#include "frontend/menus/profile_header.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "baked/menu.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr vec2 level_place{10, 38};
constexpr vec2 xp_bar_place{87, 50};
constexpr vec2 coin_place{368, 33};
constexpr vec2 balance_place{393, 19};
constexpr double balance_width = 73;

/// The frames of `spr_xp_bar`.
enum bar_frame { trough, fill };

}  // namespace

void profile_header::draw_rank(canvas& canvas, const profile_state& profile) {
    // The cap keeps surplus experience from stretching the fill past its trough; 50 of 200 scales
    // it to 0.25.
    const double xp_bar = std::min(1.0, static_cast<double>(profile.rank_xp) / profile.xp_for_next_rank());
    canvas.sprite(spr_menu_big_tab, 0, {});
    canvas.sprite(spr_xp_bar, trough, xp_bar_place);
    canvas.sprite(spr_xp_bar, fill, xp_bar_place, {.scale = {xp_bar, 1}, .tint = colours::red});
    canvas.text("LVL:" + std::to_string(profile.rank_level), level_place, {.font = font_menu, .shadow = {0, 1}});
}

void profile_header::draw_balance(canvas& canvas, const profile_state& profile) {
    text_shadowed(canvas, std::to_string(profile.vok_points), balance_place,
                  {.font = font_mapname_bold, .max_width = balance_width});
    canvas.sprite(spr_vok_points_icon, pojo_image, coin_place);
    turn_coin();
}

void profile_header::turn_coin() {
    // The image moves on only once the timer has run out: 59 calls rest, the 60th shows image 1,
    // and each later call shows the next until the frames run out.
    if (--pojo_timer > 0 || ++pojo_image < spr_vok_points_icon.frames) return;
    pojo_image = 0;
    pojo_timer = coin_rest;
}

}  // namespace gravewick
