#include "frontend/online/highscores.h"

#include <array>
#include <cmath>

#include "baked/fonts.h"
#include "baked/online.h"
#include "engine/text.h"
#include "frame/devices/pad_glyph.h"
#include "frame/lettering.h"
#include "frontend/online/score_protocol.h"

namespace gravewick {
namespace {

constexpr int opening_frames = 5;
constexpr int max_retries = 5;
constexpr double tap_reach = 5;
constexpr int pulse_frames = 10;  ///< From dark to bright.
constexpr std::string_view no_score = "0";

constexpr int rows = 10;
constexpr vec2 anchor{120, 20};
constexpr vec2 first_row{0, 10};
constexpr double row_pitch = 20;
constexpr double rank_column = -15;
constexpr double name_column = 15;
constexpr double score_column = 210;
constexpr std::array<text_window, 2> row_columns{{{185, font_menu}, {50, font_menu}}};  ///< Name, then score.

// In the view.
constexpr vec2 title_place{view_centre.x, 15};
constexpr vec2 status_place{view_centre.x, view_centre.y - 30};
constexpr vec2 prompt_place{view_centre.x, view_size.y - 45};
constexpr vec2 pad_prompt_place{view_centre.x - 11, view_size.y - 42};  ///< Its leading blanks count when centring.
constexpr vec2 pad_glyph_place{view_centre.x, view_size.y - 55};
constexpr double notice_scale = 1.15;

struct score_row {
    std::string_view name;
    std::string_view score;

    bool operator==(const score_row&) const = default;
};

score_row row_of(const online_state& online, int index) {
    return {field(online.leaderboard, 2 * index), field(online.leaderboard, 2 * index + 1)};
}

/// Of equal rows, only the first is the player's. The table holds names as the server's texts, and so must the search.
std::optional<int> own_row(const online_state& online) {
    const std::string name = server_text(online.nimi);
    const score_row own{name, online.nimi_time};
    for (int index = 0; index < rows; ++index) {
        if (row_of(online, index) == own) return index;
    }
    return std::nullopt;
}

bool missed_the_table(const online_state& online) {
    const std::optional<double> last = parse_number(row_of(online, rows - 1).score);
    return last && online.nimi_time != no_score && last > parse_number(online.nimi_time);
}

/// A field as it is drawn in its column.
struct fitted_field {
    std::string text;
    double scale = 1;
};

/// Words are cut to their column, and a number is drawn smaller instead, or not at all when it would then be too small
/// to read: a part of a number would be another number.
std::optional<fitted_field> fit_field(std::string_view text, const text_window& column) {
    if (!parse_number(text)) return fitted_field{fitted_words(text, column)};
    const std::optional<double> scale = fitted_number_scale(text, column);
    if (!scale) return std::nullopt;
    return fitted_field{std::string(text), *scale};
}

/// The player's own line is green, on a pale strip that sets it off from the stone. A row with a field that cannot be
/// shown is refused whole, and keeps only its rank.
void draw_row(canvas& canvas, vec2 place, std::string_view rank, const score_row& row, bool own) {
    const std::optional<fitted_field> name = fit_field(row.name, row_columns[0]);
    const std::optional<fitted_field> score = fit_field(row.score, row_columns[1]);
    const bool refused = !name || !score;
    if (own && !refused) canvas.sprite(spr_score_own_row, 0, place);
    const auto print = [&](const fitted_field& field, double column, const text_window& window) {
        if (field.text.empty()) return;
        // Smaller digits keep the line's baseline.
        const vec2 lowered{0, window.font->baseline * (1 - field.scale)};
        canvas.text(field.text, place + vec2{column, 0} + lowered,
                    {.font = window.font,
                     .ink = own ? colours::green : colours::white,
                     .shadow = own ? vec2{} : vec2{0, 1},
                     .scale = uniform(field.scale),
                     .max_width = window.width / field.scale});
    };
    print({std::string(rank)}, rank_column, {name_column - rank_column, font_menu});
    if (refused) return;
    print(*name, name_column, row_columns[0]);
    print(*score, score_column, row_columns[1]);
}

void draw_notice(canvas& canvas, std::string_view text, vec2 place, colour ink = colours::white, double alpha = 1) {
    text_shadowed(
        canvas, text, place,
        {.font = font_menu, .ink = ink, .alpha = alpha, .align = text_align::centre, .scale = uniform(notice_scale)});
}

}  // namespace

void highscore_send(game& game, const std::string& name, double score) {
    if (const map_entry* map = current_map(game)) game.create<highscores>(game.view_corner, *map).post(name, score);
}

void highscores::post(const std::string& player_name, double score) {
    name = player_name;
    post_request = server_post(game(), high_level.score_table, name, name.empty() ? no_score : number_text(score));
}

void highscores::on_create() {
    depth = depths::over_hud;
    position = position + anchor;
    arm(ask, opening_frames);
    arm(allow_closing, opening_frames);
}

void highscores::on_timer(int slot) {
    if (slot == ask) get_request = server_get(game(), high_level.score_table);
    if (slot == allow_closing) closable = true;
}

void highscores::on_input() {
    if (over_match() || !closable) return;
    const pointer_state finger = pointer();
    if (finger.pressed) press_point = finger.position;
    if (!finger.released || !press_point) return;
    const vec2 drag = finger.position - *press_point;
    if (std::abs(drag.x) < tap_reach && std::abs(drag.y) < tap_reach) remove();
}

void highscores::on_reply(const http_reply& reply) {
    online_state& online = game().online;
    if (auto table = get_request.take(reply)) {
        online.leaderboard = std::move(*table);
        drawthis = true;
    }
    // The server may have cut or cleaned the name, and it is the stored one that the table will hold.
    if (const auto stored = post_request.take(reply); stored && field(*stored, 1) == online.nimi_time) {
        online.nimi = stored->front();
    }
}

void highscores::step() {
    ++age;
    visible = !signals().ask;

    if (over_match()) {
        if (shows_table() && input().pressed(key::f)) resend();
    } else if (game().console_pad().pressed(pad_button::b)) {
        remove();  // Not before the step, or the BACK button would find the room uncovered and take the same press.
    }
}

void highscores::keep_fresh() {
    if (get_request.outstanding()) return;
    const bool retry = updated < max_retries && row_of(game().online, 0).score == no_score;
    if (retry) {
        ++updated;
        drawthis = false;
    }
    if (retry || over_match()) arm(ask, 1);
}

void highscores::resend() {
    remove();
    game().post_fair_score(name, match().points);
}

void highscores::draw(canvas& canvas) {
    position = on_screen(anchor);
    if (over_match()) canvas.sprite(spr_score_shade, 0, view().centre());  // Over the epitaph, which is wider.
    canvas.sprite(spr_score_board, 0, position);

    const double pulse = 1 - std::abs(age % (2 * pulse_frames) - pulse_frames) / static_cast<double>(pulse_frames);
    if (!connected()) {
        draw_notice(canvas, "no network connection", on_screen(status_place));
        return draw_prompt(canvas, colours::white, pulse);
    }
    if (!drawthis) return draw_notice(canvas, "fetching highscores. . .", on_screen(status_place));

    draw_table(canvas);
    keep_fresh();  // After the rows, which stay on show in the frame that asks again.
    if (over_match()) return;
    if (high_level.room != map_carneval) canvas.sprite(spr_map_names, high_level.entry, on_screen(title_place));
    if (on(platform_kind::console)) {
        draw_pad_glyph(canvas, pad_glyph::b, on_screen(pad_glyph_place));
    }
    draw_prompt(canvas, colours::white, 1);
    draw_prompt(canvas, colours::red, pulse);
}

void highscores::draw_table(canvas& canvas) const {
    const online_state& online = game().online;
    const auto place_of = [this](int index) { return position + first_row + vec2{0, index * row_pitch}; };
    const std::optional<int> own = over_match() ? own_row(online) : std::nullopt;

    canvas.sprite(spr_score_lines, 0, position);
    for (int index = 0; index < rows; ++index) {
        draw_row(canvas, place_of(index), std::to_string(index + 1) + ": ", row_of(online, index), index == own);
    }
    if (over_match() && missed_the_table(online)) {
        draw_row(canvas, place_of(rows), {}, {"YOU: " + server_text(online.nimi), online.nimi_time}, true);
    }
}

void highscores::draw_prompt(canvas& canvas, colour ink, double opacity) const {
    const bool by_pad = on(platform_kind::console);
    vec2 place = by_pad ? pad_prompt_place : prompt_place;
    if (over_match()) place.y = status_place.y + row_pitch;  // Its usual place belongs to the death screen's buttons.
    draw_notice(canvas, by_pad ? "       CONTINUE" : "TAP ANYWHERE TO CONTINUE", on_screen(place), ink, opacity);
}

}  // namespace gravewick
