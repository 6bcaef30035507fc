/*
 * Carries out an intent on whichever device the platform has: keyboard and mouse, gamepad or touch
 * screen. Held controls are set anew each frame, so an intent that no longer asks for them lets
 * them go, while single presses go down and up within one call. Touch needs memory between frames,
 * because the right thumb serves both the aim stick and the buttons. It lifts in one frame and
 * taps in the next, with due_ carrying the press across.
 */
#include "drive/headless/autoplay/fingers.h"

#include <utility>

#include "frame/profile/touch_layout.h"
#include "play/weapons/handgun.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr double mouse_distance = 100;
constexpr vec2 ok_button = view_centre + vec2{0, 65};

enum thumb { left_thumb, right_thumb };
constexpr vec2 move_stick{60, view_size.y - 50};
constexpr vec2 aim_stick = view_size - vec2{60, 50};
constexpr vec2 use_prompt{view_centre.x + 2, view_size.y - 20};  ///< Between the reaches of the two sticks.
constexpr double full_pull = 45;
constexpr double firing_reach = 46;  ///< Along either axis: more than 10 px beyond the aim stick's base.
constexpr double aiming_pull = 20;
constexpr int frames_to_aim = 2;

void tap(input_recorder& input, key which) {
    for (const bool down : {true, false}) input.set_key(which, down);
}

void tap(input_recorder& input, int pointer, vec2 point) {
    // The pointer is lifted before it moves, so a thumb that was holding a stick does not drag it
    // to the button.
    input.set_pointer(pointer, false);
    input.move_pointer(pointer, point);
    for (const bool down : {true, false}) input.set_pointer(pointer, down);
}

void work_desktop(const intent& wanted, game& game, input_recorder& input) {
    input.set_key(key::a, wanted.walk < 0);
    input.set_key(key::d, wanted.walk > 0);
    input.set_key(key::w, wanted.jump);
    if (wanted.aim) {
        // The aim point lies in the world around the gun, and taking off the view's corner turns
        // it into a place on the screen.
        input.move_pointer(0, game.one<handgun>().position + heading(*wanted.aim, mouse_distance) - game.view_corner);
    }
    input.set_pointer(0, wanted.fire);

    switch (wanted.press) {
        case action::none: return;
        case action::use: return tap(input, key::e);
        case action::reload: return tap(input, key::r);
        case action::first_gun: return tap(input, key::digit1);
        case action::second_gun: return tap(input, key::digit2);
        case action::katana: return tap(input, key::digit3);
        case action::dismiss: return tap(input, 0, ok_button);
        case action::grenade:
            for (const bool down : {true, false}) input.set_right_button(down);
    }
}

pad_button pad_button_for(action press) {
    switch (press) {
        case action::reload: return pad_button::x;
        case action::first_gun:
        case action::second_gun: return pad_button::y;
        case action::katana: return pad_button::b;
        case action::grenade: return pad_button::lb;
        default: return pad_button::a;
    }
}

void work_gamepad(const intent& wanted, game& game, input_recorder& input) {
    // A negative controller number falls back to slot 0.
    const int slot = std::max(0, game.controller);
    input.connect_pad(slot, true);
    input.left_stick(slot) = {static_cast<double>(wanted.walk), wanted.jump ? -1.0 : 0.0};
    input.right_stick(slot) = wanted.aim ? heading(*wanted.aim) : vec2{};
    input.set_pad_button(slot, pad_button::rb, wanted.fire);
    if (wanted.press == action::none) return;
    for (const bool down : {true, false}) input.set_pad_button(slot, pad_button_for(wanted.press), down);
}

vec2 touch_place_for(action press, game& game) {
    const bool in_first_slot = game.one<handgun>().usedslot == weapon_slot::first;
    switch (press) {
        // Reload is a tap on the button of the gun in use, so the place depends on the slot held
        // at the time of the tap.
        case action::reload: return stored_place(game, in_first_slot ? touch_button::wp1 : touch_button::wp2);
        case action::first_gun: return stored_place(game, touch_button::wp1);
        case action::second_gun: return stored_place(game, touch_button::wp2);
        case action::katana: return stored_place(game, touch_button::melee);
        case action::grenade: return stored_place(game, touch_button::grenade);
        default: return use_prompt;
    }
}

/// The thumb comes down on the centre and pulls from the next frame on, which suits fixed and floating sticks alike.
void hold_stick(input_recorder& input, thumb which, int& frames_held, vec2 centre, std::optional<vec2> pull) {
    input.set_pointer(which, pull.has_value());
    // The pull waits one frame: with frames_held at 0 the thumb lands on the centre, and from 1 on
    // it is displaced. Lifting resets the count, so the next touch starts at the centre again.
    if (pull) input.move_pointer(which, frames_held > 0 ? centre + *pull : centre);
    frames_held = pull ? frames_held + 1 : 0;
}

}  // namespace

void fingers::work(const intent& wanted, game& game, input_recorder& input) {
    switch (game.config.platform) {
        case platform_kind::desktop: return work_desktop(wanted, game, input);
        case platform_kind::console: return work_gamepad(wanted, game, input);
        case platform_kind::touch: return work_touch_screen(wanted, game, input);
    }
}

void fingers::work_touch_screen(const intent& wanted, game& game, input_recorder& input) {
    if (wanted.press == action::dismiss) {
        // The tap takes the left thumb off its stick, so walking has to begin again from the
        // centre.
        walking_ = 0;
        return tap(input, left_thumb, ok_button);
    }
    hold_stick(input, left_thumb, walking_, move_stick, vec2{wanted.walk * full_pull, wanted.jump ? -full_pull : 0});

    // The button has its turn before a new press is taken up, and a press wanted in this same
    // frame is dropped. The place is looked up now, not when the press was asked for.
    if (due_ != action::none) return tap(input, right_thumb, touch_place_for(std::exchange(due_, action::none), game));
    due_ = wanted.press;

    // A grenade flies when the thumb leaves the stick.
    const auto& hands = game.one<handgun>();
    const bool wound_up = hands.throws.shows() && !hands.playing();
    // A wound-up grenade keeps the thumb down even without an aim, using the gun's angle instead.
    // From a fresh touch, one frame goes to the centre and two to the pull; the fourth call finds
    // aiming_ at 3 and lifts.
    const bool lifts = due_ != action::none || (wound_up ? aiming_ > frames_to_aim : !wanted.aim);
    const vec2 way = heading(wanted.aim.value_or(hands.angle));
    // Dividing by the larger component brings that axis to the firing reach whatever the angle: a
    // direction of (0.6, 0.8) is scaled by 57.5 to (34.5, 46).
    vec2 pull = way * (wanted.fire ? firing_reach / std::max(std::abs(way.x), std::abs(way.y)) : aiming_pull);
    if (std::abs(pull.x) < 1) pull.x = std::copysign(1, pull.x);  // Straight up or down the stick does not fire.
    hold_stick(input, right_thumb, aiming_, aim_stick, lifts ? std::nullopt : std::optional(pull));
}

}  // namespace drive
