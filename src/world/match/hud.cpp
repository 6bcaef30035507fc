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

vec2 on_screen(const canvas& canvas, vec2 point) { return canvas.view().top_left() + point; }

void print(canvas& canvas, std::string_view text, vec2 place, double max_width = 0) {
    text_shadowed(canvas, text, on_screen(canvas, place),
                  {.font = font_menu, .shadow = {0, 1}, .max_width = max_width});
}

void draw_aim_mark(game& game, canvas& canvas, const handgun& hands) {
    constexpr vec2 mark_centre{55, 0};
    if (!game.on(platform_kind::desktop)) return canvas.sprite(spr_aim, 0, hands.position, {.angle = hands.angle});

    const bool aiming = !game.paused() && !game.exists<dead_buttons>();
    game.device().set_cursor_visible(!aiming);
    if (!aiming) return;
    canvas.sprite(spr_aim, 0, on_screen(canvas, game.input().pointer().position),
                  {.angle = hands.angle, .shift = vec2{} - mark_centre});
}

void draw_zombies_left(const match_state& match, canvas& canvas) {
    canvas.sprite(spr_hud2, 0, on_screen(canvas, {0, 3}));
    canvas.sprite(spr_bloody_head, 0, on_screen(canvas, {19, 18}), {.scale = uniform(0.8), .alpha = 0.8});
    print(canvas, "     " + std::to_string(match.total_zombies), {17, 13});
}

void draw_ammunition(game& game, canvas& canvas, const handgun& hands) {
    const vec2 plate = on_screen(canvas, {view_size.x - 2, 6});
    canvas.sprite(spr_hud_message, 0, plate);
    if (game.on(platform_kind::touch)) canvas.sprite(spr_hud_message, 1, plate);
    if (!hands.uses_ammo()) return;
    bullet_drawer(canvas, on_screen(canvas, {view_size.x - 140, 16}), hands.weapon.id, hands.cur_w_bul());
    print(canvas, std::to_string(hands.cur_w_bul()) + "/" + std::to_string(hands.cur_w_clip()), {view_size.x - 90, 9});
}

/// Its icon pops up, and shrinks away when the bonus has ended.
void draw_bonus(canvas& canvas, bonus_clock& clock, int icon, vec2 place) {
    constexpr double pop_step = 0.2;
    if (clock.seconds == bonus_clock::idle) return;
    clock.prize_scale = approach(clock.prize_scale, 1, pop_step);
    if (clock.seconds == 0) clock.fade_scale = approach(clock.fade_scale, 1, pop_step);
    canvas.sprite(spr_powerups, icon, on_screen(canvas, place),
                  {.scale = uniform(clock.prize_scale - clock.fade_scale)});
    if (clock.seconds > 0) print(canvas, std::to_string(clock.seconds), place - vec2{16, 15});
}

void draw_bonuses(match_signals& signals, canvas& canvas) {
    enum icon { adrenaline, grip };
    constexpr vec2 first_place{32, 76};
    constexpr vec2 second_place{66, 76};
    draw_bonus(canvas, signals.abc, grip, first_place);
    draw_bonus(canvas, signals.abcd, adrenaline, signals.abc.seconds == bonus_clock::idle ? first_place : second_place);
}

void draw_mode_line(game& game, canvas& canvas) {
    constexpr vec2 place{11, 31};
    constexpr double width = 98;
    if (game.in_mode(game_mode::survival))
        return print(canvas, "Score: " + number_text(game.match.points), place, width);
    if (game.in_mode(game_mode::wwz)) {
        const profile_state& profile = game.profile;
        const double share = std::min(1.0, static_cast<double>(profile.rank_xp) / profile.xp_for_next_rank());
        canvas.sprite(spr_hud2, 1, on_screen(canvas, {4, 3}),
                      {.scale = {share, 1}, .tint = colours::red, .alpha = 0.7});
        return print(canvas, "LVL: " + std::to_string(profile.rank_level), {16, place.y});
    }
    const auto* next = std::ranges::upper_bound(challenge_cups, game.match.level, {}, &cup_row::round);
    if (next == challenge_cups.end()) return print(canvas, "YOU WIN!", place);
    canvas.sprite(spr_pokaali, code_of(next->cup), on_screen(canvas, {100, 38}), {.scale = uniform(0.8)});
    print(canvas, "   RND " + std::to_string(next->round), place);
}

void draw_death_screen(game& game, canvas& canvas) {
    constexpr double line_width = 335;  // Which stays in the view at the widest tremble.
    random_source& tremble = game.cosmetic_random();
    canvas.cover_view(colours::black, 0.8);
    canvas.text(game.match.signals.dead_string, on_screen(canvas, {100 - tremble.real(5), view_size.y / 3}),
                {.font = font_dead,
                 .ink = colours::red,
                 .scale = {tremble.real(1, 1.1), tremble.real(1, 1.1)},
                 .angle = tremble.real(1),
                 .line_height = 25,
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
    if (!game.paused()) signals.bfg_white = approach(signals.bfg_white, 0, flash_fade);
    canvas.sprite(spr_hurt, 0, game.view_corner,
                  {.scale = view_size, .tint = colours::red, .alpha = hero.health.alpha});
    if (hands.noammo()) draw_no_ammo(game, canvas);
    banners_.draw(game, canvas);

    draw_zombies_left(game.match, canvas);
    draw_ammunition(game, canvas, hands);
    draw_cash(game, canvas);
    print(canvas, "Round:" + std::to_string(game.match.level), {336, 51});
    draw_bonuses(signals, canvas);
    draw_mode_line(game, canvas);

    if (!hero.immortal && hero.hp >= 0) {
        canvas.sprite(spr_damage_screen, 0, game.view_corner, {.tint = colours::red, .alpha = signals.hurt});
    }
    signals.banner.draw_trophy_banner(canvas);
    if (hero.health.died) draw_death_screen(game, canvas);
    signals.revive_alpha = approach(signals.revive_alpha, 0, flash_fade);
    canvas.cover_view(colours::white, signals.revive_alpha);
}

void hud::draw_no_ammo(game& game, canvas& canvas) {
    constexpr double blink_step = 0.1;
    const vec2 place = on_screen(canvas, {view_centre.x, view_size.y - 144});
    const colour ink = mix(colours::white, colours::red, std::max(0.0, ammo_alpha));
    canvas.text("NO AMMO", place, {.font = font_mapname_bold, .ink = colours::black, .align = text_align::centre});
    canvas.text("NO AMMO", place, {.font = font_mapname, .ink = ink, .align = text_align::centre});
    if (!game.paused()) ammo_alpha = below(ammo_alpha, 0) ? 1 : ammo_alpha - blink_step;
}

void hud::draw_cash(game& game, canvas& canvas) {
    constexpr double jolted = 1.2;
    constexpr double at_rest = 0.7;
    constexpr double settle_step = 0.1;
    // Half the way, rounded away from zero so that the last unit is closed too.
    if (const int gap = rounded(game.match.money) - money_amount; gap != 0) {
        money_amount += (gap + (gap > 0 ? 1 : -1)) / 2;
        monneyh_scale = jolted;
    }
    monneyh_scale = approach(monneyh_scale, at_rest, settle_step);
    canvas.sprite(spr_prize, code_of(prize_icon::cash), on_screen(canvas, cash_icon_place),
                  {.scale = uniform(monneyh_scale), .angle = 20});
    print(canvas, std::to_string(money_amount), {416, 31});
}

}  // namespace gravewick
