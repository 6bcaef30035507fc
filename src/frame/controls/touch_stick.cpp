/*
 * Finds the finger on an on-screen stick and draws the stick around it. A derived class calls
 * check_mouse() for the pull and keeps mouse_in_tatti up to date, which selects the box for the
 * next search. end_step() moves a floating stick to its claiming finger, and draw() shows the pull
 * found last.
 */
#include "frame/controls/touch_stick.h"

#include "play/player/player.h"

namespace gravewick {
namespace {

constexpr rect knob_box = rect::around({}, uniform(26));
enum stick_frame { base, knob, arrow };

}  // namespace

// The geometry is kept by reference, so it must outlive the stick.
touch_stick::touch_stick(sprite_id picture, const stick_geometry& geometry)
    : geometry_(geometry), place_(geometry.fixed_place) {
    sprite = picture;
    frame_speed = 0;
    depth = depths::controls;
}

bool touch_stick::floats() const {
    return on(platform_kind::touch) && profile().control_scheme == stick_scheme::floating_sticks;
}

std::optional<vec2> touch_stick::check_mouse() {
    const rect reach = (mouse_in_tatti ? geometry_.held_box : geometry_.free_box).moved(place_);
    finger_.reset();
    if (!on(platform_kind::touch) || paused() || !visible) return finger_;
    // The lowest pointer id inside the box wins when several fingers are there.
    for (int id = 0; id < pointer_count && !finger_; ++id) {
        if (input().pointer(id).held_in(reach)) finger_ = input().pointer(id).position - place_;
    }
    return finger_;
}

void touch_stick::follow_claims() {
    for (int id = 0; id < pointer_count && !muse; ++id) {
        if (!input().pointer(id).pressed_in(geometry_.claim_zone)) continue;
        muse = id;
        place_ = input().pointer(id).position;
    }
    // Asks whether the finger is still held, not whether it was just released, so one lifted
    // during a pause is noticed afterwards.
    if (muse && !input().pointer(*muse).held) muse.reset();
}

void touch_stick::end_step() {
    if (floats() && !paused()) follow_claims();
    // Set after the claims, so that a floating stick appears in the frame in which it is claimed.
    visible = !one<player>().health.died && (!floats() || muse);
    position = on_screen(place_);
}

void touch_stick::draw(canvas& canvas) {
    if (!on(platform_kind::touch)) return;
    const vec2 pull = finger_.value_or(vec2{});
    canvas.sprite(sprite, base, position);
    if (knob_box.encloses(pull)) {
        canvas.sprite(sprite, knob, position + pull);
    } else {
        canvas.sprite(sprite, arrow, position, {.angle = direction_to({}, pull)});
    }
}

}  // namespace gravewick
