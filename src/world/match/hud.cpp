/*
 * Draws one frame of the match's HUD in a fixed order, where whatever is drawn later covers what
 * came before. Layout points are given from the view's top left corner, and on_screen turns them
 * into the world positions that the canvas takes. Most of the helpers just read the match and the
 * profile, but drawing also moves the animation on: flashes, bonus icons, the blinking ammo text
 * and the running cash count take one step per call. How fast these run therefore depends on
 * hud::draw being called once a frame.
 */
#include "world/match/hud.h"

#include <algorithm>

#include "baked/fonts.h"
#include "baked/hud.h"
#include "baked/zombies.h"
#include "engine/text.h"
#include "frame/awards/awards.h"
#include "frame/controls/dead_buttons.h"
#include "frame/lettering.h"
#include "play/effects/prize.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/drops/money_drop.h"

namespace gravewick {
namespace {

constexpr double flash_fade = 0.2;

/// Where things are in the view.
namespace layout {
constexpr vec2 left_plate{0, 3};
constexpr vec2 head_icon{19, 18};
constexpr vec2 zombies_left{17, 13};
constexpr vec2 mode_line{11, 31};
constexpr vec2 xp_bar{4, 3};
constexpr vec2 rank{16, mode_line.y};
constexpr vec2 next_cup{100, 38};
constexpr vec2 first_bonus{32, 76};
constexpr vec2 second_bonus{66, 76};
constexpr vec2 right_plate{view_size.x - 2, 6};
constexpr vec2 magazine{view_size.x - 140, 16};
constexpr vec2 ammo_count{view_size.x - 90, 9};
constexpr vec2 cash{416, 31};
constexpr vec2 round{336, 51};
constexpr vec2 no_ammo{view_centre.x, view_size.y - 144};
constexpr vec2 epitaph{100, view_size.y / 3};
}  // namespace layout

// The enumerators below are frame numbers within spr_hud2 and spr_hud_message, so their order has
// to match the sprites. The layout points of the same name live in their own namespace, which is
// why callers write layout::left_plate for the place and left_plate for the frame.
constexpr vec2 small_icon = uniform(0.8);
enum left_plate_frame { left_plate, xp_fill };
enum right_plate_frame { right_plate, touch_overlay };

// The view moves through the world, so a fixed HUD point needs the view's corner added anew each
// frame. With the corner at (200, 100), the round text at (336, 51) is drawn at (536, 151).
vec2 on_screen(const canvas& canvas, vec2 point) { return canvas.view().top_left() + point; }

void print(canvas& canvas, std::string_view text, vec2 place, double max_width = 0) {
    text_shadowed(canvas, text, on_screen(canvas, place),
                  {.font = font_menu, .shadow = {0, 1}, .max_width = max_width});
}

void draw_aim_mark(game& game, canvas& canvas, const handgun& hands) {
    constexpr vec2 mark_centre{55, 0};
    // Without a mouse the sprite is drawn at the gun itself and turned with it, so the mark, 55
    // pixels along the sprite, lands ahead of the barrel.
    if (!game.on(platform_kind::desktop)) return canvas.sprite(spr_aim, 0, hands.position, {.angle = hands.angle});

    const bool aiming = !game.paused() && !game.exists<dead_buttons>();
    // This has to come before the early return, or the system cursor would stay hidden in the
    // pause menu and while the death buttons are up.
    game.device().set_cursor_visible(!aiming);
    if (!aiming) return;
    // Here the mark belongs on the pointer and not ahead of it, so the shift takes the 55 pixels
    // back out.
    canvas.sprite(spr_aim, 0, on_screen(canvas, game.input().pointer().position),
                  {.angle = hands.angle, .shift = vec2{} - mark_centre});
}

void draw_zombies_left(const match_state& match, canvas& canvas) {
    canvas.sprite(spr_hud2, left_plate, on_screen(canvas, layout::left_plate));
    canvas.sprite(spr_bloody_head, 0, on_screen(canvas, layout::head_icon), {.scale = small_icon, .alpha = 0.8});
    // The leading spaces push the number clear of the head icon, which is drawn at almost the same
    // place.
    print(canvas, "     " + std::to_string(match.total_zombies), layout::zombies_left);
}

void draw_ammunition(game& game, canvas& canvas, const handgun& hands) {
    const vec2 plate = on_screen(canvas, layout::right_plate);
    canvas.sprite(spr_hud_message, right_plate, plate);
    if (game.on(platform_kind::touch)) canvas.sprite(spr_hud_message, touch_overlay, plate);
    // A weapon that uses no ammunition keeps its empty plate but gets neither bullets nor a count.
    if (!hands.uses_ammo()) return;
    bullet_drawer(canvas, on_screen(canvas, layout::magazine), hands.weapon.id, hands.cur_w_bul());
    print(canvas, std::to_string(hands.cur_w_bul()) + "/" + std::to_string(hands.cur_w_clip()), layout::ammo_count);
}

/// Its icon pops up, and shrinks away when the bonus has ended.
void draw_bonus(canvas& canvas, bonus_clock& clock, int icon, vec2 place) {
    constexpr double pop_step = 0.2;
    constexpr vec2 count_offset{-16, -15};
    // Idle and 0 are different states. At 0 the bonus is over but its icon is still shrinking, so
    // only idle may skip the drawing.
    if (clock.seconds == bonus_clock::idle) return;
    clock.prize_scale = approach(clock.prize_scale, 1, pop_step);
    if (clock.seconds == 0) clock.fade_scale = approach(clock.fade_scale, 1, pop_step);
    // The size is the difference of two values that each climb to 1 in steps of 0.2. While the
    // bonus runs the second one stays put, so from 0 the icon grows through 0.2 and 0.4 to full
    // size; once the seconds reach 0 the second one climbs as well and brings the difference back
    // down to 0.
    canvas.sprite(spr_powerups, icon, on_screen(canvas, place),
                  {.scale = uniform(clock.prize_scale - clock.fade_scale)});
    if (clock.seconds > 0) print(canvas, std::to_string(clock.seconds), place + count_offset);
}

void draw_bonuses(match_signals& signals, canvas& canvas) {
    enum icon { adrenaline, grip };
    draw_bonus(canvas, signals.abc, grip, layout::first_bonus);
    // The second icon moves into the first place when it has no neighbour. Since a bonus at 0
    // seconds is not idle yet, the move waits until the neighbour's clock has left 0.
    const bool alone = signals.abc.seconds == bonus_clock::idle;
    draw_bonus(canvas, signals.abcd, adrenaline, alone ? layout::first_bonus : layout::second_bonus);
}

void draw_score(const match_state& match, canvas& canvas) {
    constexpr double width = 98;
    print(canvas, "Score: " + number_text(match.points), layout::mode_line, width);
}

void draw_rank(const profile_state& profile, canvas& canvas) {
    constexpr double bar_alpha = 0.7;
    // The cap keeps the bar within its plate: at the highest rank no more promotions use up the
    // points, so they can pass the goal. With 30 points of 120 this gives 25, and the bar is drawn
    // at a quarter of its width.
    const double prosent = std::min(100.0, 100.0 * profile.rank_xp / profile.xp_for_next_rank());
    canvas.sprite(spr_hud2, xp_fill, on_screen(canvas, layout::xp_bar),
                  {.scale = {prosent / 100, 1}, .tint = colours::red, .alpha = bar_alpha});
    print(canvas, "LVL: " + std::to_string(profile.rank_level), layout::rank);
}

void draw_next_cup(const match_state& match, canvas& canvas) {
    // Finds the first cup whose round is above the current one, which needs challenge_cups sorted
    // by round. A cup for the current round itself counts as passed: with cups at 10 and 20, round
    // 10 already shows 20. Running off the end means that no cup is left.
    const auto* next = std::ranges::upper_bound(challenge_cups, match.level, {}, &cup_row::round);
    if (next == challenge_cups.end()) return print(canvas, "YOU WIN!", layout::mode_line);
    canvas.sprite(spr_pokaali, code_of(next->cup), on_screen(canvas, layout::next_cup), {.scale = small_icon});
    print(canvas, "   RND " + std::to_string(next->round), layout::mode_line);
}

void draw_mode_line(const game& game, canvas& canvas) {
    if (game.in_mode(game_mode::survival)) draw_score(game.match, canvas);
    if (game.in_mode(game_mode::wwz)) draw_rank(game.profile, canvas);
    if (game.in_mode(game_mode::challenge)) draw_next_cup(game.match, canvas);
}

void draw_death_screen(game& game, canvas& canvas) {
    constexpr double line_width = 335;  // Which stays in the view at the widest tremble.
    constexpr double line_height = 25;
    constexpr double widest_tremble = 5;
    constexpr double largest_swell = 1.1;
    constexpr double veil_alpha = 0.8;
    // New random values are taken on each draw, and that alone makes the text shake; nothing is
    // kept between frames.
    random_source& tremble = game.cosmetic_random();
    canvas.cover_view(colours::black, veil_alpha);
    canvas.text(game.match.signals.dead_string,
                on_screen(canvas, layout::epitaph - vec2{tremble.real(widest_tremble), 0}),
                {.font = font_dead,
                 .ink = colours::red,
                 .scale = {tremble.real(1, largest_swell), tremble.real(1, largest_swell)},
                 .angle = tremble.real(1),
                 .line_height = line_height,
                 .max_width = line_width,
                 .blend = blend_mode::brighten});
}

}  // namespace

void hud::draw(game& game, canvas& canvas) {
    const auto& hero = game.one<player>();
    const auto& hands = game.one<handgun>();
    match_signals& signals = game.match.signals;

    draw_aim_mark(game, canvas, hands);
    canvas.cover_view(colours::white, signals.bfg_white);
    // The flash loses 0.2 per draw, so a full one lasts five draws. It is stepped after it has
    // been drawn, which shows its full strength at least once, and it holds still during a pause.
    if (!game.paused()) signals.bfg_white = approach(signals.bfg_white, 0, flash_fade);
    canvas.sprite(spr_hurt, 0, game.view_corner,
                  {.scale = view_size, .tint = colours::red, .alpha = hero.health.alpha});
    if (hands.noammo()) draw_no_ammo(game, canvas);
    banners_.draw(game, canvas);

    draw_zombies_left(game.match, canvas);
    draw_ammunition(game, canvas, hands);
    draw_cash(game, canvas);
    print(canvas, "Round:" + std::to_string(game.match.level), layout::round);
    draw_bonuses(signals, canvas);
    draw_mode_line(game, canvas);

    if (!hero.immortal && hero.hp >= 0) {
        canvas.sprite(spr_damage_screen, 0, game.view_corner, {.tint = colours::red, .alpha = signals.hurt});
    }
    signals.banner.draw_trophy_banner(canvas);
    if (hero.health.died) draw_death_screen(game, canvas);
    // This fade comes after the death screen so that the white covers that too. Unlike the flash
    // above, it goes on during a pause.
    signals.revive_alpha = approach(signals.revive_alpha, 0, flash_fade);
    canvas.cover_view(colours::white, signals.revive_alpha);
}

void hud::draw_no_ammo(game& game, canvas& canvas) {
    constexpr double blink_step = 0.1;
    const vec2 place = on_screen(canvas, layout::no_ammo);
    // The value dips just below 0 before it starts over, and the clamp keeps that one draw from
    // mixing with a negative share.
    const colour ink = mix(colours::white, colours::red, std::max(0.0, ammo_alpha));
    // The bold black copy goes down first and shows around the thinner coloured one as its
    // outline.
    canvas.text("NO AMMO", place, {.font = font_mapname_bold, .ink = colours::black, .align = text_align::centre});
    canvas.text("NO AMMO", place, {.font = font_mapname, .ink = ink, .align = text_align::centre});
    if (!game.paused()) ammo_alpha = below(ammo_alpha, 0) ? 1 : ammo_alpha - blink_step;
}

void hud::draw_cash(game& game, canvas& canvas) {
    constexpr double jolted = 1.2;
    constexpr double at_rest = 0.7;
    constexpr double settle_step = 0.1;
    constexpr double icon_tilt = 20;
    // Half the way, rounded away from zero so that the last unit is closed too.
    if (const int gap = rounded(game.match.money) - money_amount; gap != 0) {
        // A gap of 5 closes by 3, then 1, then 1; a gap of -5 starts with -3. Plain halving would
        // turn a gap of 1 into 0, and the shown sum would never arrive.
        money_amount += (gap + (gap > 0 ? 1 : -1)) / 2;
        monneyh_scale = jolted;
    }
    // While the sum is running the icon is reset to 1.2 first, so it is drawn at 1.1; once the sum
    // stands still it shrinks to 0.7 over the next four draws.
    monneyh_scale = approach(monneyh_scale, at_rest, settle_step);
    canvas.sprite(spr_prize, code_of(prize_icon::cash), on_screen(canvas, cash_icon_place),
                  {.scale = uniform(monneyh_scale), .angle = icon_tilt});
    print(canvas, std::to_string(money_amount), layout::cash);
}

}  // namespace gravewick
