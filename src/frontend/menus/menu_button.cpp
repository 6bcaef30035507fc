/*
 * Runs a menu entry from its entrance to its action. Pointer, keyboard and gamepad are read first;
 * a tap or pad A stores where the button was hit and arms a timer, and the timer carries out the
 * action that belongs to the button's code. Moving the focus and asking whether to quit are noted
 * as pending and handled in step(), which also slides, fades and highlights the button. Buttons
 * find their neighbours by position, so the fixed row height matters both for stacking them and
 * for moving the focus.
 */
#include "frontend/menus/menu_button.h"

#include "baked/menu.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/devices/pad_glyph.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/profile/profile.h"
#include "frontend/menus/match_choices.h"
#include "frontend/menus/menu_button_creator.h"
#include "frontend/menus/menu_rules.h"
#include "frontend/menus/mode_info.h"
#include "frontend/menus/screen_fade.h"

namespace gravewick {
namespace {

using code = menu_button_code;

constexpr double pitch = 26;  ///< The height of a button.
constexpr double drop = 64;
constexpr double mode_room_lift = 18;
// This lies left of left_stop, so the PLAYER button must not be given a slide: slide() would push
// it to the right.
constexpr vec2 player_place{80, 23};

constexpr double fade_rate = 0.05;
constexpr double slide_speed = 12;
constexpr double long_slide_speed = 16;
constexpr double left_stop = 100;
constexpr double right_stop = view_size.x - 88;

constexpr double end_zone = 50;  ///< From the centre, where the ends of a button begin.
constexpr double focus_threshold = 0.7;
constexpr double max_shake = 3;

constexpr vec2 icon_offset{64, 0};
constexpr double highlight_alpha = 0.8;

/// The frames of `spr_menu_button`.
enum body_frame { plain, locked, highlight, player_tab };
/// The frames of `spr_small_menu_buttons`.
enum icon_frame { info, fewer, more };

/// -1 for a button's left end, 1 for its right end, 0 between them.
int end_at(double offset) { return static_cast<int>(offset > end_zone) - static_cast<int>(offset < -end_zone); }

}  // namespace

void menu_button::on_create() {
    sprite = spr_menu_button;
    frame_speed = 0;
    alpha = 0;
    depth = depths::menu_button;
    tatti_change.hold();

    // Each button moves down until it meets no other, so the order of creation is the order in the
    // column. In the main menu, rows from y 100 land at 164, 190, 216 and so on. This relies on
    // the column being created before its first button slides away.
    position.y += game().room() == room_game_settings ? drop - mode_room_lift : drop;
    while (game().at_point<menu_button>(position, this)) position.y += pitch;
    if (button == code::player) position = player_place;
}

void menu_button::on_timer(int slot) {
    if (slot == begin_slide) sliding = true;
    if (slot == act) run_action();
    // The pause is checked again here because a dialog may have opened in the frame since the
    // timer was armed.
    if (slot == leave && !paused()) go_back(game());
}

void menu_button::on_input() {
    read_pointer();
    read_backspace();
    read_pad();
}

// A tap has to begin and end on the same button. Any release forgets the press, even one outside
// the button or one refused because of a pause or an unfinished fade.
void menu_button::read_pointer() {
    const pointer_state finger = pointer();
    if (finger.pressed_in(box())) seelected = true;
    if (!finger.released) return;
    if (seelected && finger.released_in(box()) && !paused() && at_least(alpha, 1)) {
        activate(finger.position.x - position.x);
        play_vibration(game(), haptic::pulse);
    }
    seelected = false;
}

// Each button looks for the key itself, without needing the focus. QUIT ends the game at once this
// way, without the question that its tap brings up.
void menu_button::read_backspace() {
    if (!input().pressed(key::backspace)) return;
    if (button == code::quit) game().end_game();
    if (button == code::back && !paused()) go_back(game());
}

void menu_button::read_pad() {
    const gamepad& pad = game().console_pad();
    // Every button follows the stick, so that the one that gets the focus knows that this push is spent.
    const int rows = tatti_change.down(pad, focus_threshold);
    // Read before the pause check, like the rows, so that both latches keep up with the stick
    // during a pause.
    const int columns = bot_tatti.across(pad);
    if (paused()) return;

    if (focused) {
        // Carried out later, in step(). Passing the focus on at once would let a neighbour that
        // reads its input later in the same frame use the same push again.
        focus_step = rows;
        if (button == code::bots) change_companions(game(), columns);
        // Zero is the middle of the button, so pad A never hits an info icon, and on BOTS it
        // changes nothing.
        if (pad.pressed(pad_button::a)) activate(0);
    }
    if (pad.pressed(pad_button::b) && button == code::back && pad_may_leave(game())) arm(leave, 1);
    // The shortcut skips activate() and its one-frame wait. Neither of these two actions looks at
    // activated_at.
    if (pad.pressed(pad_button::y) && (button == code::player || button == code::highscores)) run_action();
}

void menu_button::activate(double where) {
    // Kept because the action runs from a timer, when the pointer's release has passed.
    activated_at = where;
    arm(act, 1);
}

void menu_button::run_action() {
    const auto open = [this](room_id room) {
        menu_click(game());
        game().go_to(room);
    };
    // The question is handed to the room's menu_button_creator, which polls it whenever it draws.
    const auto ask = [this](reset_kind question) {
        play_sound(game(), snd_shotgun);
        one<menu_button_creator>().reset.question = question;
    };

    switch (button) {
        case code::start:
            menu_click(game());
            create<screen_fade>(position, screen_fade::way::darken);
            break;
        case code::survival:
        case code::wwz:
        case code::challenge:
            menu_click(game());
            // The info icon sits 64 left of the centre, so a hit at -64 explains the mode and one
            // at -20 chooses it. The console skips this, having its own panel for descriptions.
            if (activated_at <= -end_zone && !on(platform_kind::console)) {
                dialog_message(game(), mode_of(button)->message);
            } else {
                choose_mode(game(), mode_of(button)->mode);
            }
            break;
        case code::options: return open(room_settings);
        case code::help: return open(room_help);
        case code::player: return open(room_player);
        case code::change_hud: return open(room_button_layout);
        case code::facebook: return open(room_facebook);
        case code::reset_profile: return ask(reset_kind::profile);
        case code::reset_skills: return ask(reset_kind::skills);
        case code::bots: return change_companions(game(), end_at(activated_at));
        case code::back: return go_back(game());
        case code::highscores: return show_highscores(game());
        case code::quit: end_ask = true; break;
    }
}

void menu_button::step() {
    if (sliding) slide();
    alpha = approach(alpha, menu_covered(game()) ? 0 : 1, fade_rate);
    // The step is cleared as it is taken, so one push moves the focus once.
    if (focus_step != 0) pass_focus(std::exchange(focus_step, 0));
    if (!paused()) describe_mode();
    if (end_ask) ask_to_quit();

    // A pressed button loses its highlight while the finger is off it and regains it when the
    // finger returns. BOTS is never highlighted as a whole.
    selected = button != code::bots && (focused || (seelected && pointer().held_in(box())));
    shake = selected ? game().cosmetic_random().real(max_shake) : 0;
}

// Moves until the stop is reached or passed, so a button may rest a little beyond it. From 64
// outside the right edge to 88 inside it is 152, which takes 13 steps of 12 and ends 4 past the
// stop. HIGHSCORES goes on to the middle of the view instead.
void menu_button::slide() {
    if (button == code::highscores) {
        if (position.x > view_centre.x) position.x -= long_slide_speed;
    } else if (position.x > right_stop) {
        position.x -= slide_speed;
    } else if (position.x < left_stop) {
        position.x += slide_speed;
    }
}

void menu_button::pass_focus(int rows) {
    auto* neighbour = game().at_point<menu_button>(position + vec2{0, rows * pitch}, this);
    // At the end of a column the focus stays where it is; it does not wrap around.
    if (!neighbour) return;
    play_sound(game(), snd_shotgun_reload);
    focused = false;
    neighbour->focused = true;
    // The old description fades out now; the next one waits until its button has kept the focus
    // long enough.
    if (auto* panel = first<mode_info>()) panel->fade = false;
}

void menu_button::describe_mode() {
    const mode_row* row = mode_of(button);
    // Losing the focus restarts the count. With a delay of 30, the 30th step in focus shows the
    // text; after that the timer runs below zero, so the text is not shown again on every step.
    if (!row || !focused) {
        fade_timer = description_delay;
    } else if (--fade_timer == 0) {
        one<mode_info>().show(row->description);
    }
}

// Called on each step while the question is open. No answer keeps end_ask set; the first answer
// ends the game, and any other drops the question.
void menu_button::ask_to_quit() {
    const dialog_answer answer = dialog_question(game(), "Are you sure?");
    if (answer == dialog_answer::first) game().end_game();
    end_ask = answer == dialog_answer::none;
}

void menu_button::draw(canvas& canvas) {
    canvas.sprite(sprite, button == code::player ? player_tab : plain, position, {.alpha = alpha});
    if (button == code::facebook) canvas.sprite(sprite, plain, position, {.tint = colours::blue, .alpha = alpha});
    if (selected && alpha > 0) canvas.sprite(sprite, highlight, position, {.alpha = highlight_alpha});

    const bool counts = button == code::bots;
    draw_button_label(canvas, counts ? text + ": " + std::to_string(game().choices.botti) : text,
                      position + uniform(shake), counts ? 1 : alpha);
    draw_icons(canvas);
    if (on(platform_kind::console)) draw_pad_hint(canvas);
}

void menu_button::draw_icons(canvas& canvas) const {
    if (const mode_row* row = mode_of(button)) {
        canvas.sprite(spr_small_menu_buttons, info, position - icon_offset, {.alpha = alpha});
        if (is_locked(game(), row->mode)) canvas.sprite(sprite, locked, position, {.alpha = alpha});
    } else if (button == code::bots) {
        // An end turns grey when the count has reached that limit. Running out of found phones
        // does not grey it, since change_companions() answers that with a message.
        const auto spent_at = [this](int limit) {
            return sprite_style{.tint = game().choices.botti == limit ? colours::grey : colours::white, .alpha = alpha};
        };
        canvas.sprite(spr_small_menu_buttons, fewer, position - icon_offset, spent_at(0));
        canvas.sprite(spr_small_menu_buttons, more, position + icon_offset, spent_at(max_companions));
    }
}

void menu_button::draw_pad_hint(canvas& canvas) const {
    constexpr double inside = 59;
    constexpr double beside = 91;
    const auto hint = [&](pad_glyph glyph, double left) {
        draw_pad_glyph(canvas, glyph, position - vec2{left, 0}, {.alpha = alpha});
    };
    if (button == code::player) hint(pad_glyph::y, inside);
    if (button == code::highscores) hint(pad_glyph::y, beside);
    if (focused && button != code::bots) hint(pad_glyph::a, beside);
}

}  // namespace gravewick
