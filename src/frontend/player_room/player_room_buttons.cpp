/*
 * Runs the tab strip and decides which room panel is visible and which object listens to the
 * gamepad. A turn of the strip, by pointer or by gamepad, arms a timer of one frame, and that
 * timer matches the panels to the current tab. Button A hands the focus to the panel of that tab;
 * a panel returns it by calling take_focus here.
 */
#include "frontend/player_room/player_room_buttons.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "baked/sounds.h"
#include "frame/devices/pad_glyph.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frontend/player_room/room_panel.h"

namespace gravewick {
namespace {

constexpr carousel_shape strip_shape{.wraps = false, .next_drop = 0, .far_distance = 25};
constexpr vec2 first_place{view_size.x + 64, view_centre.y};
// The strip starts 64 beyond the view's right edge and moves 12 a step while it is right of this
// limit. It takes ten steps and rests at view_size.x - 56, slightly past the limit.
constexpr double slide_limit = view_size.x - 52;
constexpr double slide_speed = 12;

constexpr rect panel_side{0, 67, view_centre.x + 65, view_size.y};
constexpr rect strip_side{view_centre.x + 64, 67, view_size.x, view_size.y};
constexpr double dimming = 0.6;

void draw_legend(canvas& canvas) {
    const text_style style{.font = font3, .ink = colours::black, .edge = colours::white};
    draw_pad_glyph(canvas, pad_glyph::a, {32, 19});
    text_outline(canvas, "- SELECT", {55, 6}, style);
    draw_pad_glyph(canvas, pad_glyph::b, {32, 50});
    text_outline(canvas, "- BACK", {55, 35}, style);
}

}  // namespace

player_room_buttons::player_room_buttons() : tabs_(spr_player_room_tabs, spr_player_room_tabs.frames, strip_shape) {}

void player_room_buttons::on_create() {
    depth = depths::menu_tabs;
    place_at(first_place);
}

void player_room_buttons::take_focus() {
    selected = true;
    tatti_change.hold();
    // Each selected panel reads the gamepad in its own step, so all of them are cleared to keep
    // one listener.
    for (room_panel& panel : all<room_panel>()) panel.selected = false;
}

void player_room_buttons::on_timer(int /*slot*/) {
    for (room_panel& panel : all<room_panel>()) {
        // Tab codes are compared with strip entries, so room_tab and the strip's frames must keep
        // the same order.
        panel.visible = code_of(panel.tab) == tabs_.entry;
        // A pointer can change the tab under the gamepad, which must not go on shopping in a hidden panel.
        if (panel.selected && !panel.visible) take_focus();
    }
}

void player_room_buttons::on_input() {
    if (tabs_.follow_pointer(game(), position) == carousel::gesture::step) arm(switch_panels, 1);
}

void player_room_buttons::step() {
    if (position.x > slide_limit) position.x -= slide_speed;
    tabs_.motion.settle();
    if (selected && !paused()) read_pad(game().console_pad());
}

void player_room_buttons::read_pad(const gamepad& pad) {
    if (pad.pressed(pad_button::a)) {
        selected = false;
        for (room_panel& panel : all<room_panel>()) {
            if (code_of(panel.tab) == tabs_.entry) panel.take_focus();
        }
    } else if (tabs_.turn(tatti_change.down(pad))) {
        play_sound(game(), snd_shotgun_reload);
        play_vibration(game(), haptic::pulse);
        arm(switch_panels, 1);
    }
}

void player_room_buttons::draw(canvas& canvas) {
    tabs_.draw_neighbours(canvas, position);
    tabs_.draw_current(canvas, position);
    if (on(platform_kind::console)) draw_focus(canvas);
}

void player_room_buttons::draw_focus(canvas& canvas) const {
    // Darkens the side that does not have the focus: the panels while the strip is selected,
    // otherwise the strip. The legend is drawn afterwards and so stays bright.
    canvas.rectangle(selected ? panel_side : strip_side, colours::black, dimming);
    draw_legend(canvas);
    if (!selected) return;
    canvas.sprite(spr_clothing_arrow, 0, position + vec2{-110, tabs_.motion.cur_x}, {.scale = {0.5, 0.5}});
    // The negative horizontal scale mirrors the arrow, so the pair frames the current tab.
    canvas.sprite(spr_clothing_arrow, 0, position + vec2{45, tabs_.motion.cur_x}, {.scale = {-0.5, 0.5}});
}

}  // namespace gravewick
