/*
 * Draws the two arrows that point out a companion, along with its portrait. While the companion is
 * in view, the red one hangs over it and bobs by a phase that bob() moves on; beyond the view,
 * either arrow starts at the player and turns towards it. The code reads the companion's state but
 * changes nothing in it.
 */
#include "world/companions/help_arrows.h"

#include "baked/hud.h"
#include "play/player/player.h"
#include "world/companions/bot.h"

namespace gravewick {
namespace {

constexpr int bob_height = 8;
constexpr int bob_period = 2 * bob_height + 1;  ///< It rests for a frame at the bottom.
constexpr double hover_height = 16;
constexpr vec2 arrow_scale = uniform(1.5);
constexpr double pointing_down = 270;
constexpr vec2 centred_arrow{-12, 0};
constexpr vec2 arrow_reach{60, 0};
constexpr double portrait_scale = 0.6;  ///< At full size it would hide its arrow.
// The shift is scaled with the sprite, hence the division: about 167 times 0.6 puts the portrait
// 100 from the player.
constexpr vec2 portrait_reach = vec2{100, 0} / portrait_scale;

}  // namespace

void help_arrows::bob() { bob_phase_ = (bob_phase_ + 1) % bob_period; }

bool help_arrows::out_of_view() const { return !owner_.game().view().contains(owner_.position); }

void help_arrows::draw_help_me_arrow(canvas& canvas) const {
    const double alpha = 1 - static_cast<double>(owner_.rescue.dying_time) / bot_rescue::bleed_out_frames;
    if (out_of_view()) return point_from_player(canvas, colours::red, alpha);

    // Phase 0 gives 0, phase 8 gives 8 and phase 16 gives 0 again, so the arrow climbs and sinks
    // by one per phase.
    const int arrowy = bob_height - std::abs(bob_phase_ - bob_height);
    const vec2 at = owner_.position - vec2{0, hover_height + arrowy};
    canvas.sprite(
        spr_arrow, 0, at,
        {.scale = arrow_scale, .angle = pointing_down, .tint = colours::red, .alpha = alpha, .shift = centred_arrow});
    draw_portrait(canvas, at, {.scale = uniform(portrait_scale), .alpha = alpha});
}

void help_arrows::draw_help_u_arrow(canvas& canvas) const {
    if (out_of_view()) point_from_player(canvas, colours::yellow, 1);
}

void help_arrows::point_from_player(canvas& canvas, colour tint, double alpha) const {
    const vec2 from = owner_.game().one<player>().position;
    const double angle = direction_to(from, owner_.position);
    canvas.sprite(spr_arrow, 0, from,
                  {.scale = arrow_scale, .angle = angle, .tint = tint, .alpha = alpha, .shift = arrow_reach});
    // Turned to point left, the portrait would stand on its head, so its height is mirrored when
    // the companion is to the player's left.
    const vec2 upright{portrait_scale, owner_.position.x < from.x ? -portrait_scale : portrait_scale};
    draw_portrait(canvas, from, {.scale = upright, .angle = angle, .alpha = alpha, .shift = portrait_reach});
}

void help_arrows::draw_portrait(canvas& canvas, vec2 at, const sprite_style& style) const {
    figure look = owner_.look();
    // Changes the local copy alone, so a downed companion is pictured healthy while its real hp
    // stays as it was.
    if (!owner_.is_up()) look.hp = ally_parent::full_health;
    draw_bust(canvas, look, at, style);
    canvas.sprite(owner_.mygun->sprite, owner_.is_up() ? owner_.mygun->frame : 0, at, style);
}

}  // namespace gravewick
