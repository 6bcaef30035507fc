/*
 * Makes up a player's input, a little for each call of `act`. A mood sets the manner for a while,
 * and the platform decides between keyboard and mouse, fingers, or a pad. Half-random points may
 * be taken from the picture, so the same seed repeats its input only as long as the pictures are
 * the same too. Presses often outlast the call, which gives held keys and drags.
 */
#include "soak/monkey.h"

#include <array>
#include <variant>

namespace soak {
namespace {

using namespace gravewick;

// The keys and buttons that get pressed most; the full range has its turn more rarely.
constexpr std::array play_keys{key::a, key::d, key::w, key::e, key::r, key::space, key::digit1, key::digit2};
constexpr std::array play_buttons{pad_button::a,  pad_button::x,  pad_button::y,
                                  pad_button::lb, pad_button::rb, pad_button::rt};

// Besides plain words there are separators, backspaces, a path, letters beyond ASCII, a line break
// with a section header, and bytes that are not valid UTF-8.
constexpr std::array phrases{
    "bankvaultpour", "skyrun", "steelwallfury", "tracehexon", "risefromdus", "endthisup",          "fullclipsforme",
    "PeekMode",      "a,b#c",  "\b\b\b",        "../up",      "Väinö 僵尸",  "[rank]\npoints=999", "\xff\xc3",
};

}  // namespace

void monkey::act(game& game, const canvas& picture, input_recorder& input) {
    // A mood of 30 frames covers the call that sets it and the next 29; the 30th after it counts
    // down to 0 and changes it.
    if (--mood_frames_ <= 0) change_mood();
    if (restless_ && now_and_then(2000)) input.pause();
    switch (game.config.platform) {
        case platform_kind::desktop:
            use_keyboard(input);
            use_mouse(picture, input);
            break;
        case platform_kind::touch:
            for (int finger = 0; finger < pointer_count; ++finger) use_pointer(finger, picture, input);
            // Set anew on each restless frame, so a press is let go as soon as a draw fails.
            if (restless_) input.set_key(key::backspace, now_and_then(600));  // The device's back key.
            if (now_and_then(600)) input.type(chance_.pick(phrases));
            break;
        case platform_kind::console:
            // The controller number may be negative; slot 0 is used then.
            use_pad(std::max(0, game.controller), input);
            pull_plugs(input);
            break;
    }
}

void monkey::change_mood() {
    mood_frames_ = chance_.whole(30, 300);
    // 1 is listed twice to make it the commonest.
    haste_ = chance_.one_of({1, 1, 2, 4, 10});
    restless_ = chance_.one_in(4);
}

vec2 monkey::some_point(const canvas& picture) {
    // Drawn before the tests below, as it is the answer whenever no sprite will do.
    const vec2 anywhere{chance_.real(view_size.x), chance_.real(view_size.y)};
    if (picture.commands().empty() || chance_.one_in(2)) return anywhere;
    const auto* drawn = std::get_if<sprite_command>(&chance_.pick(picture.commands()));
    if (!drawn || !picture.view().contains(drawn->position)) return anywhere;
    // From room to screen: a sprite at (700, 300) under a view whose corner is (500, 200) is
    // touched at (200, 100).
    return drawn->position - picture.view().top_left();
}

vec2 monkey::some_tilt() {
    // The middle is listed twice, so a stick is often at rest along an axis. Full tilts and odd
    // values make up the remainder.
    const auto axis = [this] { return chance_.one_of({-1.0, 0.0, 0.0, 1.0, chance_.real(-1, 1)}); };
    return {axis(), axis()};
}

void monkey::use_keyboard(input_recorder& input) {
    if (now_and_then(4)) {
        const key which = chance_.pick(play_keys);
        // Press or release at random, so a key may stay down for many frames.
        input.set_key(which, chance_.one_in(2));
    }
    if (now_and_then(20)) {
        // Escape, enter, space and backspace come after the digits, so a calm mood does not reach
        // them here.
        const key last = restless_ ? key::backspace : key::digit9;
        const key which{chance_.whole(0, code_of(last))};
        // Down and up within one frame, to try the shortest possible press.
        input.set_key(which, true);
        input.set_key(which, false);
    }
    if (now_and_then(1000)) input.type(chance_.pick(phrases));
}

void monkey::use_mouse(const canvas& picture, input_recorder& input) {
    use_pointer(0, picture, input);
    if (now_and_then(60)) input.set_right_button(chance_.one_in(2));
    if (now_and_then(100)) input.turn_wheel(chance_.one_in(2));
}

void monkey::use_pointer(int id, const canvas& picture, input_recorder& input) {
    if (now_and_then(30)) input.move_pointer(id, some_point(picture));
    if (now_and_then(12)) input.set_pointer(id, false);
    if (!now_and_then(12)) return;
    // The pointer moves first, so that the press lands on the chosen point.
    input.move_pointer(id, some_point(picture));
    input.set_pointer(id, true);
    // One press in four is a tap. The others last until a later release, and moves in between turn
    // them into drags.
    if (chance_.one_in(4)) input.set_pointer(id, false);
}

void monkey::use_pad(int slot, input_recorder& input) {
    // Between draws the stick keeps its last tilt.
    if (now_and_then(12)) input.left_stick(slot) = some_tilt();
    if (now_and_then(20)) input.right_stick(slot) = some_tilt();
    if (now_and_then(4)) {
        const pad_button button = chance_.pick(play_buttons);
        input.set_pad_button(slot, button, chance_.one_in(2));
    }
    if (now_and_then(restless_ ? 10 : 60)) {
        // `count` is no button, so the range ends one before it.
        const pad_button button{chance_.whole(0, code_of(pad_button::count) - 1)};
        input.set_pad_button(slot, button, true);
        input.set_pad_button(slot, button, false);
    }
}

void monkey::pull_plugs(input_recorder& input) {
    if (restless_ && now_and_then(400)) {
        const int slot = chance_.whole(0, pad_slots - 1);
        input.connect_pad(slot, chance_.one_in(2));
    }
    // Outside the restless test, so that a first pad that was pulled comes back in any mood.
    if (now_and_then(100)) input.connect_pad(0, true);
}

}  // namespace soak
