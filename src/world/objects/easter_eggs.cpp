/*
 * Two hidden jokes: a toilet whose door opens to a double tap and lets out a running figure, and
 * eyes that turn to the player. The trophy doubles as the memory of whether the figure has been
 * out.
 */
#include "world/objects/easter_eggs.h"

#include <array>

#include "baked/objects.h"
#include "frame/awards/awards.h"
#include "play/player/player.h"

namespace gravewick {
namespace {

// In frames, from the end of one tap to the end of the next.
constexpr int knock_window = 5;
constexpr double door_speed = 0.8;
constexpr double first_open_frame = 4;
constexpr vec2 doorstep{0, 48};

constexpr double run_speed = 4;
constexpr double run_play_speed = 0.5;

constexpr std::array<vec2, 2> eye_sockets{{{20, 31}, {41, 31}}};

}  // namespace

waldo_wc::waldo_wc() {
    sprite = spr_waldo_wc;
    frame_speed = 0;
    depth = depths::furniture;
}

void waldo_wc::on_input() {
    const vec2 finger = input().pointer().position;
    if (pointer().pressed_in(box())) muse = finger;
    // A tap counts only if it ends on the very point where it began, so dragging across the door
    // does nothing.
    if (opened || !pointer().released_in(box()) || finger != muse) return;
    if (armed(between_knocks)) frame_speed = door_speed;
    arm(between_knocks, knock_window);
}

void waldo_wc::step() {
    if (frame < first_open_frame || has_trophy(game(), trophy_id::waldo)) return;
    create<waldo>(position + doorstep);
    // Awarding it in the same step stops the next step from creating a second figure while the
    // door is still open.
    award_trophy(game(), trophy_id::waldo);
}

void waldo_wc::on_animation_end() {
    frame = frame_speed = 0;
    opened = true;
}

waldo::waldo() {
    sprite = spr_waldo;
    frame_speed = run_play_speed;
    scale.x = -1;
    set_hspeed(-run_speed);
}

void clown_easter::draw(canvas& canvas) {
    for (const vec2 socket : eye_sockets) {
        const vec2 eye = position + socket;
        canvas.sprite(spr_clown_eye, 0, eye, {.angle = direction_to(eye, one<player>().position)});
    }
}

}  // namespace gravewick
