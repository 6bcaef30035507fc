/*
 * Runs the one modal window through which dialogs are asked, answered and drawn. A caller's ask()
 * either waits, opens the window afresh or refreshes the request on show, then polls the pointer,
 * the keys and the pad for an answer. A message is also polled from draw(), so it works without
 * further calls. The kind on show, the amount and the typed text live in game().dialog, where
 * callers read the results. An answer stays in vastaus until the window is removed or opened
 * again.
 */
#include "frame/dialogs/HUD_message.h"

#include <array>
#include <span>

#include "baked/fonts.h"
#include "baked/hud.h"
#include "baked/sounds.h"
#include "engine/text.h"
#include "frame/devices/pad_glyph.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

// Places are relative to the centre of the view.
struct dialog_button {
    vec2 place;
    button_face face;
    dialog_answer answer;
};

constexpr std::array<dialog_button, 1> lone_button{{{{0, 65}, button_face::ok, dialog_answer::first}}};
// The order matters: selected_button indexes these lists, so a step of 1 must lead right here and
// down in the stack, and draw_buttons() expects the amount picker's cancel at index 1.
constexpr std::array<dialog_button, 2> button_row{{
    {{-60, 45}, button_face::yes, dialog_answer::first},
    {{60, 45}, button_face::no, dialog_answer::second},
}};
constexpr std::array<dialog_button, 3> button_stack{{
    {{0, -45}, button_face::resume, dialog_answer::first},
    {{0, 0}, button_face::restart, dialog_answer::second},
    {{0, 45}, button_face::quit, dialog_answer::third},
}};

constexpr vec2 text_place{-180, -56};
constexpr double text_scale = 1.2;  ///< Six lines still end above the lone button.
constexpr double typed_width = 190;
constexpr rect fewer_zone{-70, -8, -40, 18};
constexpr rect more_zone{40, -8, 70, 18};
constexpr vec2 glyph_offset{64, 0};
constexpr double dimming = 0.6;
constexpr double focus_alpha = 0.6;

/// The frames of `spr_promoted`.
enum field_frame { text_field = 1, amount_field = 2 };

std::span<const dialog_button> buttons_of(dialog_kind kind) {
    switch (kind) {
        case dialog_kind::question:
        case dialog_kind::amount: return button_row;
        case dialog_kind::three_buttons: return button_stack;
        default: return lone_button;
    }
}

}  // namespace

void draw_dialog_panel(canvas& canvas, vec2 centre, std::string_view text, sprite_id picture, bool dim) {
    if (dim) canvas.cover_view(colours::black, dimming);
    canvas.sprite(picture ? picture : spr_dialog_panel, 0, centre);
    text_shadowed(canvas, text, centre + text_place,
                  {.font = dialog_line.font, .scale = uniform(text_scale), .max_width = dialog_line.width});
}

void HUD_message::on_create() {
    depth = depths::dialog;
    game().dialog.window = this;
}

// An empty or answered window, or one of the same kind, keeps nobody waiting. Otherwise the last
// asking decides: after a question asked in frame 100, an amount picker waits in frame 101 but
// takes over in 102 if the question was not asked again.
bool HUD_message::waits(dialog_kind wanted) const {
    if (!request_ || vastaus != dialog_answer::none || request_->kind == wanted) return false;
    // A message may be opened by a single call, whose caller never asks again: so it never waits for its turn, and
    // nobody else's question takes the window from it before it is answered.
    if (request_->kind == dialog_kind::message) return true;
    return wanted != dialog_kind::message && still_asked();
}

dialog_answer HUD_message::ask(const dialog_request& wanted) {
    if (waits(wanted.kind)) return dialog_answer::none;

    const bool unanswered = request_ && vastaus == dialog_answer::none;
    // An unanswered dialog of the same kind keeps its focus and amount and only gets the new text.
    // An answered one starts afresh.
    if (!unanswered || request_->kind != wanted.kind) open(wanted.kind);
    // Stored after open(), which needs the old request to tell whether typed text has to be
    // dropped.
    request_ = wanted;
    asked_in_frame_ = game().frame_number();
    poll();
    if (vastaus == dialog_answer::none) return vastaus;
    if (wanted.kind == dialog_kind::question || wanted.kind == dialog_kind::amount) {
        // If another request takes the window before the timer runs, open() disarms it and the
        // window stays.
        arm(close_after_answer, 1);
    } else {
        // The draw() of this same frame removes the window.
        closing_ = true;
    }
    return vastaus;
}

void HUD_message::close() {
    // Play stays paused for the rest of the answer's frame, so that the press reaches nothing underneath.
    closing_ = true;
    if (vastaus == dialog_answer::none) remove();
}

void HUD_message::open(dialog_kind new_kind) {
    let_go_of_typing();
    game().dialog.kind = new_kind;
    if (new_kind == dialog_kind::amount) game().dialog.amount = 0;
    vastaus = dialog_answer::none;
    closing_ = false;
    disarm(close_after_answer);
    selected_button = 0;
    latch_ = {};
    // A finger already down at this moment must not answer by being lifted, so a new press is
    // needed first.
    pointer_armed_ = false;
    polled_in_frame_ = game().frame_number();  // This frame's input is what opened the window.
}

void HUD_message::let_go_of_typing() {
    if (request_ && request_->kind == dialog_kind::text_input) input().forget_typed();
}

void HUD_message::poll() {
    // Copied ahead of the returns below, so that the field does not show an earlier input's text
    // in the frame it opens.
    if (game().dialog.kind == dialog_kind::text_input) game().dialog.string_val = input().typed();
    if (game().dialog.covered()) {
        pointer_armed_ = false;  // A press on the plea is no press on this.
        return;
    }
    // Input counts once a frame, though a message is polled by both ask() and draw(), and several
    // callers may ask for the same kind. Otherwise one tap could change the amount twice.
    if (std::exchange(polled_in_frame_, game().frame_number()) == game().frame_number()) return;
    vastaus = pointer_answer();
    if (vastaus == dialog_answer::none) vastaus = key_answer();
    if (vastaus == dialog_answer::none) vastaus = pad_answer();
}

dialog_answer HUD_message::pointer_answer() {
    const pointer_state& finger = input().pointer();
    pointer_armed_ = pointer_armed_ || finger.pressed;
    if (!pointer_armed_) return dialog_answer::none;

    // Both zones are tested for every kind of dialog; step_amount() ignores them unless the amount
    // picker is open.
    if (finger.released_in(fewer_zone.moved(view_centre))) step_amount(-1);
    if (finger.released_in(more_zone.moved(view_centre))) step_amount(1);
    for (const dialog_button& button : buttons_of(game().dialog.kind)) {
        // With a reach of 41 by 15, yes covers x from -101 to -19 and no from 19 to 101, so the
        // two never overlap.
        if (finger.released_in(rect::around(view_centre + button.place, dialog_button_reach))) {
            return click(button.answer);
        }
    }
    return dialog_answer::none;
}

// Backspace means going back: it resumes from the pause menu and declines or dismisses elsewhere.
// While text is typed only enter answers, so backspace cannot close the window.
dialog_answer HUD_message::key_answer() const {
    const dialog_kind shown = game().dialog.kind;
    if (shown == dialog_kind::text_input) {
        return input().pressed(key::enter) ? dialog_answer::first : dialog_answer::none;
    }
    if (!input().pressed(key::backspace)) return dialog_answer::none;
    return shown == dialog_kind::three_buttons ? dialog_answer::first : dialog_answer::second;
}

dialog_answer HUD_message::pad_answer() {
    const gamepad& pad = game().console_pad();
    const dialog_kind shown = game().dialog.kind;
    const bool accepted = pad.pressed(pad_button::a);

    // There is nothing to choose between here, so A and start both dismiss it. Any answer but none
    // would do.
    if (shown == dialog_kind::message) {
        if (accepted) return click(dialog_answer::second);
        return pad.pressed(pad_button::start) ? dialog_answer::second : dialog_answer::none;
    }
    // Returns before the focus code below, so selected_button stays 0 in the amount picker.
    if (shown == dialog_kind::amount) {
        step_amount(latch_.across(pad));
        if (accepted) return click(dialog_answer::first);
        return pad.released(pad_button::b) ? click(dialog_answer::second) : dialog_answer::none;
    }
    const auto buttons = buttons_of(shown);
    const int step = shown == dialog_kind::three_buttons ? latch_.down(pad) : latch_.across(pad);
    // The focus stops at the ends and does not wrap: in the stack of three, a step down from index
    // 2 stays at 2.
    selected_button = std::clamp(selected_button + step, 0, static_cast<int>(buttons.size()) - 1);
    return accepted ? click(buttons[selected_button].answer) : dialog_answer::none;
}

void HUD_message::step_amount(int step) {
    int& amount = game().dialog.amount;
    const int wanted = amount + step;
    // With a maximum of 5, a step up from 5 is dropped without a sound, and a maximum of 0 holds
    // the amount at 0. The request is set by then, since polling starts only after ask() has
    // stored one.
    if (request_->kind != dialog_kind::amount || step == 0 || wanted < 0 || wanted > request_->max_amount) return;
    amount = wanted;
    play_sound(game(), snd_shotgun_reload);
}

dialog_answer HUD_message::click(dialog_answer answer) const {
    play_sound(game(), snd_shotgun_reload);
    return answer;
}

void HUD_message::draw(canvas& canvas) {
    if (!request_ || closing_) return remove();
    if (request_->kind == dialog_kind::message) {
        poll();
        // The window is still drawn this time and goes at the next draw, which keeps play paused
        // for the rest of the answer's frame.
        closing_ = vastaus != dialog_answer::none;
    } else if (!still_asked()) {
        return remove();  // Nobody would take its answer, so it could never be left.
    }

    draw_dialog_panel(canvas, view().centre(), request_->message_string, request_->picture);
    draw_field(canvas);
    // A picture hides the buttons, but the pointer still answers in their places, for a message
    // around (0, 65).
    if (!request_->picture) draw_buttons(canvas);
}

void HUD_message::draw_field(canvas& canvas) const {
    const dialog_state& dialog = game().dialog;
    const vec2 centre = view().centre();
    const vec2 half_line{0, font2.line_height / 2};
    if (dialog.kind == dialog_kind::text_input) {
        canvas.sprite(spr_promoted, text_field, centre);
        canvas.text(verbatim(dialog.string_val), centre + vec2{0, 30},
                    {.font = font2, .ink = colours::black, .align = text_align::centre, .max_width = typed_width});
    } else if (dialog.kind == dialog_kind::amount) {
        canvas.sprite(spr_promoted, amount_field, centre);
        // The zones' middle is at (-8 + 18) / 2 = 5, and half a line less centres the number
        // between them.
        text_shadowed(canvas, std::to_string(dialog.amount), centre + vec2{0, fewer_zone.centre().y} - half_line,
                      {.font = font2, .align = text_align::centre});
    }
}

void HUD_message::draw_buttons(canvas& canvas) const {
    const dialog_kind shown = game().dialog.kind;
    const auto buttons = buttons_of(shown);
    const auto place_of = [&](int index) { return view().centre() + buttons[index].place; };

    if (on(platform_kind::console)) {
        const bool has_focus = shown == dialog_kind::question || shown == dialog_kind::three_buttons;
        if (has_focus) {
            // Drawn ahead of the buttons, so that it lies beneath the selected one.
            canvas.sprite(spr_yeno, code_of(button_face::focus), place_of(selected_button),
                          {.scale = {1.3, 1}, .tint = colours::black, .alpha = focus_alpha});
        }
        // The amount picker has no movable focus: A stays left of OK at x -60 - 64 = -124, and B
        // right of cancel at 124.
        draw_pad_glyph(canvas, pad_glyph::a, place_of(selected_button) - glyph_offset,
                       {.alpha = has_focus ? focus_alpha : 1});
        if (shown == dialog_kind::amount) {
            draw_pad_glyph(canvas, pad_glyph::b, place_of(1) + glyph_offset);
        }
    }
    for (const dialog_button& button : buttons) {
        canvas.sprite(spr_yeno, code_of(button.face), view().centre() + button.place);
    }
}

}  // namespace gravewick
