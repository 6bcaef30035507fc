#pragma once

#include <string>
#include <string_view>

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"

namespace gravewick {

enum class menu_button_code {
    start = 1,
    options = 2,
    help = 3,
    survival = 5,
    wwz = 6,
    challenge = 7,
    bots = 8,
    back = 9,
    player = 10,
    reset_profile = 15,
    change_hud = 16,
    highscores = 17,
    quit = 22,
    facebook = 23,
    reset_skills = 25,
};

/// One entry of a menu. It slides and fades in, and acts one frame after it is activated. Buttons that are created at
/// the same point form a column, along which the gamepad's focus moves.
class menu_button final : public game_object {
public:
    static constexpr kind_of<menu_button, game_object> kind{"menu_button"};

    menu_button(menu_button_code code, std::string_view label) : button(code), text(label) {}

    void slide_in_after(int frames) { arm(begin_slide, frames); }

    const menu_button_code button;
    const std::string text;
    bool focused = false;  ///< By the gamepad.

private:
    enum slot { begin_slide, act, leave };
    static constexpr int description_delay = 30;

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void draw(canvas& canvas) override;

    void read_pointer();
    void read_backspace();
    void read_pad();
    void activate(double where);
    void run_action();

    void slide();
    void pass_focus(int rows);
    void describe_mode();
    void ask_to_quit();

    void draw_icons(canvas& canvas) const;
    void draw_pad_hint(canvas& canvas) const;

    bool sliding = false;
    bool seelected = false;  ///< Pressed by the pointer, and not yet released.
    bool selected = false;   ///< Highlighted in this frame.
    double shake = 0;
    double activated_at = 0;  ///< How far right of the centre: the ends of some buttons are controls of their own.
    bool end_ask = false;

    stick_latch tatti_change;  ///< Steps the focus.
    stick_latch bot_tatti;     ///< Steps the number of companions.
    int focus_step = 0;
    int fade_timer = description_delay;
};

}  // namespace gravewick
