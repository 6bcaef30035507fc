/*
 * Scrolls a long page by changing `position.y`, from 0 at the top to -5000 at the end, and draws
 * texts and pictures at fixed heights from it. A step takes the stick, then the pointer, clamps
 * the result and lets a fling glide on. A release starts the fling, and the next press stops it.
 */
#include "frontend/help/help.h"

#include <array>

#include "baked/fonts.h"
#include "baked/help.h"
#include "baked/hud.h"
#include "baked/zombies.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr double page_end = -5000;
constexpr int drag_delay = 2;
constexpr double stick_speed = 10;
constexpr double hold_step = 0.25;
// Scrolled by 20, the page shows the header at 20 / 40, half its opacity; at the top it is
// invisible.
constexpr double header_scroll = 40;
constexpr double walk_speed = 0.45;

constexpr text_style print{.font = font2, .ink = colours::red, .scale = uniform(1.3), .line_height = 18.5};

// The place in this list is also the frame drawn, so the order has to match the sprite's frames.
constexpr std::array<double, 5> headlines{920, 2045, 2560, 3085, 3270};

struct specimen {
    sprite_id sprite;
    double y;
};

constexpr std::array<specimen, 5> specimens{{
    {spr_civil_zombie1, 3320},
    {spr_crazy_zombie, 3600},
    {spr_zombie_mummy, 4040},
    {spr_fat_zombie, 4515},
    {spr_swat_zombie, 4845},
}};

/// The frames of `spr_help_buttons`.
enum picture_frame { touch_controls, marked_hud, desktop_controls };

}  // namespace

void help::on_create() {
    passages = help_text(game().config.platform);
    arm(allow_dragging, drag_delay);
}

void help::step() {
    frame += walk_speed;
    // Below half its travel the stick does nothing; at 0.5 it moves the page by 5 a step.
    if (const double stick = game().console_pad().left_stick.y; std::abs(stick) >= 0.5) {
        position.y -= stick_speed * stick;
    }
    if (!armed(allow_dragging)) follow_pointer();
    position.y = std::clamp(position.y, page_end, 0.0);
    if (flinging) glide();
}

void help::follow_pointer() {
    const pointer_state finger = pointer();
    if (finger.pressed) {
        anchor = position.y;
        origin = finger.position.y;
        hold_factor = 1;
        flinging = false;
    }
    if (hold_factor == 0) return;  // The press came too early, or in the room before.
    if (finger.held) {
        hold_factor += hold_step;
        fling_distance = origin - finger.position.y;
        // Measured from the press and not from the last step: pressed at 200 and now at 150, the
        // pointer has the page 50 above `anchor`.
        position.y = anchor - fling_distance;
    }
    if (finger.released) flinging = true;
}

void help::glide() {
    // After 4 held steps the factor is 1 + 4 * 0.25 = 2, so a drag of 60 glides on by 30, 15, 7.5
    // and so on. A longer hold means a larger factor and a shorter glide; with a factor of 1 the
    // distance would not shrink.
    fling_distance /= hold_factor;
    position.y -= fling_distance;
    flinging = !about(fling_distance, 0);
}

void help::draw(canvas& canvas) {
    for (const help_passage& each : passages) text_shadowed(canvas, each.text, position + vec2{0, each.y}, print);
    canvas.sprite(spr_help_buttons, marked_hud, position);
    draw_controls(canvas);

    const auto centred = [this](double y) { return vec2{view_centre.x, position.y + y}; };
    for (int index = 0; const double y : headlines) canvas.sprite(spr_help_headlines, index++, centred(y));
    // The specimens share one `frame`, so they walk in time with each other.
    for (const specimen& each : specimens) canvas.sprite(each.sprite, frame, centred(each.y));
    // It comes in as the pictures at the top scroll away, and keeps the text from running under BACK.
    canvas.sprite(spr_help_header, 0, {}, {.alpha = -position.y / header_scroll});
}

void help::draw_controls(canvas& canvas) const {
    constexpr vec2 corner{50, 164};
    constexpr vec2 pad_chart_centre{230, 226};
    if (on(platform_kind::console)) {
        canvas.sprite(spr_gamepad_controller, 0, position + pad_chart_centre, {.scale = uniform(0.42)});
    } else {
        canvas.sprite(spr_help_buttons, on(platform_kind::touch) ? touch_controls : desktop_controls, position + corner,
                      {.scale = uniform(0.8)});
    }
}

}  // namespace gravewick
