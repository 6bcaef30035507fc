/*
 * Turns presses on the settings screen into stored settings and draws their state. On touch
 * devices a press is offered to the stick schemes first; then the table of switches is searched,
 * and the first row that it falls in is flipped. Input and drawing go through the same tables, so
 * a row added there is both shown and pressable.
 */
#include "frame/settings/control_schemes.h"

#include <array>

#include "baked/fonts.h"
#include "baked/settings.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

// `zone` and `tick_box` are used as they stand. `label_x` counts from the object's x, and of the
// object's place `band` takes the y alone.
struct switch_row {
    std::string_view key;
    std::string_view label;
    rect zone;
    vec2 tick_box;
    // From the screen's own position.
    vec2 band;
    double label_x;
};

// A zone's border is outside it, so each reaches half a pixel into the row above: no line between two rows is dead.
constexpr double right_edge = view_size.x + 1;
// A press at y 55.75 is inside both the first and the second zone. The search stops at the first
// match, so the upper row gets it.
constexpr std::array<switch_row, 5> switches{{
    {"performance", "HIGH PERFORMANCE", {390, 32, right_edge, 56}, {422, 44}, {0, -32}, 135},
    {"gore", "BLOOD&GORE", {390, 55.5, right_edge, 89}, {422, 76}, {0, 0}, 135},
    {"effects", "EFFECTS", {390, 88.5, right_edge, 120}, {422, 108}, {0, 32}, 135},
    {"sound", "SOUND", {390, 119.5, right_edge, 152}, {422, 140}, {0, 64}, 135},
    {"vibration", "VIBRATION", {191, 220, 223, 252}, {207, 236}, {-215, 160}, -69},
}};

constexpr vec2 scheme_reach{64, 32};
constexpr double unchosen_size = 0.7;
constexpr vec2 scheme_heading{-80, -61};
constexpr vec2 switch_heading{135, -61};

/// The frames of `spr_hud_game_settings`.
enum panel_frame { touch_panel = 1, row_band = 2, desktop_panel = 3 };

constexpr std::array schemes{stick_scheme::fixed_sticks, stick_scheme::floating_sticks};

// The first scheme gives 0 and the second 1, which is the frame to draw and also sets the place: 1
// * 2 * 32 = 64 below `position`. The schemes' codes have to follow one another for this to hold.
int picture_of(stick_scheme scheme) { return code_of(scheme) - code_of(schemes.front()); }
vec2 offset_of(stick_scheme scheme) { return {0, picture_of(scheme) * 2 * scheme_reach.y}; }

}  // namespace

bool control_schemes::can_vibrate() const {
    return on(platform_kind::touch) && game().device().system() == operating_system::android;
}

void control_schemes::on_input() {
    const pointer_state finger = pointer();
    if (!finger.pressed || paused() || on(platform_kind::console)) return;
    if (on(platform_kind::touch)) choose_scheme(finger.position);
    for (const switch_row& row : switches) {
        // `draw` leaves out the vibration row on the same condition, so a switch that is not shown
        // cannot be pressed.
        if (finger.pressed_in(row.zone) && (row.key != "vibration" || can_vibrate())) return toggle(row.key);
    }
}

void control_schemes::choose_scheme(vec2 finger) {
    // A press outside the column ends here and writes nothing. Inside it the key is written even
    // when the choice stays the same.
    if (std::abs(finger.x - position.x) >= scheme_reach.x) return;
    // A reference, so the choice also changes the profile in memory.
    stick_scheme& chosen = profile().control_scheme;
    for (const stick_scheme scheme : schemes) {
        if (scheme == chosen || !rect::around(position + offset_of(scheme), scheme_reach).encloses(finger)) continue;
        chosen = scheme;
        play_sound(game(), snd_shotgun_reload);
    }
    game().data().write("game", "control_scheme", code_of(chosen));
}

void control_schemes::toggle(std::string_view key) {
    const bool now_on = !setting(game(), key);
    // Stored before `apply_sound_setting`, which is given the game and not the new value.
    game().data().write("settings", key, now_on);
    if (key == "sound") apply_sound_setting(game());
    // The profile keeps its own copy of this setting, which has to follow the store.
    if (key == "vibration") profile().vibration = now_on;
    play_sound(game(), snd_shotgun_reload);
}

void control_schemes::draw(canvas& canvas) {
    if (on(platform_kind::console)) return;
    const bool desktop = on(platform_kind::desktop);
    canvas.sprite(spr_hud_game_settings, desktop ? desktop_panel : touch_panel, {});
    text_shadowed(canvas, "PERFORMANCE SETTINGS", position + switch_heading, {.font = font_menu, .ink = colours::red});

    for (const switch_row& row : switches) {
        if (row.key == "vibration" && !can_vibrate()) continue;
        canvas.sprite(spr_hud_game_settings, row_band, row.band + vec2{0, position.y});
        canvas.sprite(spr_settings_thick, setting(game(), row.key) ? 1 : 0, row.tick_box);
        text_shadowed(canvas, desktop && row.key == "sound" ? "FULL SCREEN" : row.label,
                      {position.x + row.label_x, row.tick_box.y - font_menu.line_height / 2}, {.font = font_menu});
    }
    if (!desktop) draw_schemes(canvas);
}

void control_schemes::draw_schemes(canvas& canvas) const {
    text_shadowed(canvas, "CONTROL SCHEME", position + scheme_heading, {.font = font_menu, .ink = colours::red});
    for (const stick_scheme scheme : schemes) {
        // One number sets both size and opacity: the scheme not chosen is drawn at 0.7 of each.
        const double size = scheme == profile().control_scheme ? 1 : unchosen_size;
        canvas.sprite(spr_control_schemes, picture_of(scheme), position + offset_of(scheme),
                      {.scale = uniform(size), .alpha = size});
    }
}

}  // namespace gravewick
