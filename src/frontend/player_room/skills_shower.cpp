/*
 * Lets the player spend skill points on seven skills, by pointer or by gamepad. The levels and the
 * unspent points are loaded on creation and kept here as working copies; raise changes them
 * together and store_skills writes them all back. Rows are the common index: the same number picks
 * the table entry, the level, the icon frame and the line on the screen.
 */
#include "frontend/player_room/skills_shower.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "baked/sounds.h"
#include "frame/devices/pad_glyph.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

// The id identifies the skill in storage, while the position in the table sets its row and icon.
// The cap is the highest level that can be bought.
struct skill_row {
    skill_id id;
    std::string_view name;
    int cap;
    std::string_view description;
};

/// From the top, which is also the order of `spr_skill_icons`.
constexpr std::array<skill_row, skills_shower::rows> skills{{
    {skill_id::gun_expert, "GUN EXPERT", 15,
     "This skill improves your weapon handling.#Shooting speed +#Reloading speed +"},
    {skill_id::melee_fighter, "MELEE FIGHTER", 30, "This skill improves your melee handling.#Melee damage +"},
    {skill_id::medic, "MEDIC", 15, "This skill allows you to revive your friends faster."},
    {skill_id::greed, "MONEY FINDER", 15, "This skill improves your incomings. To put it briefly, you#get more money."},
    {skill_id::luck, "LUCKY BASTARD", 30, "This skill improves your chances to get powerups#during the game."},
    {skill_id::sponsor, "SPONSOR", 15, "This skill just gives you more money at the start."},
    {skill_id::runner, "RUNNER", 18, "This skill improves your running speed.#Running speed +"},
}};

/// The frames of `spr_skills`.
enum row_frame { row_bar, raise_mark, focused_bar };

constexpr double first_line = 85;
constexpr double row_pitch = 33;

// Where a press counts, in the room.
constexpr double panel_top = 42;
constexpr double rows_top = 75;
// Seven rows of 33 from 75 would end at 306, so the last row takes presses over only part of its
// height.
constexpr double rows_bottom = 293;
constexpr double explain_right = 40;
constexpr double raise_left = 250;
constexpr double raise_right = 280;

// From the panel's x and a row's line.
constexpr vec2 bar_offset{-28, 0};
constexpr vec2 name_offset{0, -9};
constexpr vec2 level_offset{145, -7};
constexpr rect meter{0, 7, 134, 9};
constexpr vec2 y_glyph_offset{-40, 1};
constexpr vec2 a_glyph_offset{245, 1};

constexpr vec2 points_place{14, 301};
constexpr colour meter_fill = colour::rgb(0xffd95e);

void explain(game& game, const skill_row& skill) {
    // The doubled "#" sets the name apart from the description.
    dialog_message(game, std::string(skill.name) + "##" + std::string(skill.description));
}

}  // namespace

skills_shower::skills_shower() : room_panel(room_tab::skills, {.fade_step = 0.2}) {}

void skills_shower::on_create() {
    for (int row = 0; row < rows; ++row) skill.at(row) = skill_level(game(), skills.at(row).id);
    skill_points = game().data().whole("rank", "skillpoints", 0);
}

// The two columns cannot overlap: x below 40 explains a skill, and x between 250 and 280 raises
// it.
void skills_shower::on_press(vec2 point) {
    if (point.y <= panel_top || point.y >= rows_bottom) return;
    const bool raises = point.x > raise_left && point.x < raise_right;
    if (point.y < rows_top) {
        // The strip above the rows, between 42 and 75, only saves in the raise column; no level
        // changes.
        if (raises) store_skills();
        return;
    }
    // A press at y 120 gives 45 / 33, cut to row 1, the melee fighter. Just under 293 the result
    // is still 6, so the index stays inside the table without a further check.
    const int row = static_cast<int>((point.y - rows_top) / row_pitch);
    if (point.x < explain_right) explain(game(), skills.at(row));
    if (raises) raise(row);
}

void skills_shower::read_pad(const gamepad& pad) {
    // The selection stops at the first and last rows instead of wrapping round.
    sselect = std::clamp(sselect + pad_change.down(pad), 0, rows - 1);
    if (pad.pressed(pad_button::y)) {
        explain(game(), skills.at(sselect));
    } else if (pad.pressed(pad_button::a)) {
        raise(sselect);
    }
}

bool skills_shower::can_raise(int row) const { return skill_points > 0 && skill.at(row) < skills.at(row).cap; }

void skills_shower::raise(int row) {
    // The level and the points change in the same branch, so one point always pays for one level.
    // At the cap, or without points, nothing changes but the store below still runs.
    if (can_raise(row)) {
        ++skill.at(row);
        --skill_points;
        play_sound(game(), snd_shotgun_reload);
    }
    store_skills();
}

void skills_shower::store_skills() const {
    for (int each = 0; each < rows; ++each) {
        // Keys are built from the skill's id, not from its row, so reordering the table does not
        // assign a stored level to another skill.
        game().data().write("rank", numbered("skill", code_of(skills.at(each).id)), skill.at(each));
    }
    game().data().write("rank", "skillpoints", skill_points);
}

void skills_shower::draw(canvas& canvas) {
    for (int row = 0; row < rows; ++row) draw_row(canvas, row);
    // The place is fixed in the view: this text fades in with the panel but does not slide with
    // it.
    text_shadowed(canvas, numbered("Skill-Points: ", skill_points), points_place, {.font = font2, .alpha = alpha});
}

void skills_shower::draw_row(canvas& canvas, int row) const {
    const skill_row& shown = skills.at(row);
    // Only x follows the panel as it slides; the height depends on the row alone.
    const vec2 line{position.x, first_line + row * row_pitch};
    const vec2 bar = line + bar_offset;
    const bool focused = selected && row == sselect;

    if (focused) {
        // A black copy, a tenth wider and slightly fainter, goes underneath first and shows as a
        // shadow at the sides of the focused bar.
        canvas.sprite(spr_skills, row_bar, bar, {.scale = {1.1, 1}, .tint = colours::black, .alpha = alpha - 0.2});
    }
    canvas.sprite(spr_skills, focused ? focused_bar : row_bar, bar, {.alpha = alpha});
    canvas.sprite(spr_skill_icons, row, bar, {.alpha = alpha});
    // Uses the same test as raise, so the mark appears exactly where a point can be spent.
    if (can_raise(row)) canvas.sprite(spr_skills, raise_mark, bar, {.alpha = alpha});
    if (focused) {
        const sprite_style glyph{.scale = uniform(0.8), .alpha = alpha};
        draw_pad_glyph(canvas, pad_glyph::y, line + y_glyph_offset, glyph);
        draw_pad_glyph(canvas, pad_glyph::a, line + a_glyph_offset, glyph);
    }

    // Level 5 of 15 gives a third, about 45 of the meter's 134 units. Without the cast the integer
    // division would give 0 until the cap, and the minimum keeps a stored level above the cap from
    // overrunning the meter.
    const double share = std::min(1.0, static_cast<double>(skill.at(row)) / shown.cap);
    canvas.rectangle(rect::at(line + meter.top_left(), {meter.width() * share, meter.height()}), meter_fill, alpha);
    text_shadowed(canvas, shown.name, line + name_offset, {.font = skillfont, .alpha = alpha});
    text_shadowed(canvas, std::to_string(skill.at(row)) + numbered("/", shown.cap), line + level_offset,
                  {.font = font2, .alpha = alpha});
}

}  // namespace gravewick
