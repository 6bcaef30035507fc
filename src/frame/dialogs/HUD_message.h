#pragma once

#include <optional>
#include <string>

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"

namespace gravewick {

/// How far a button of `spr_yeno` reaches from its centre.
inline constexpr vec2 dialog_button_reach{41, 15};

/// The frames of `spr_yeno`.
enum class button_face { focus, blank, yes, no, save, reset, back, ok, resume, restart, quit };

/// The dimmed scene, and the panel, or the picture, with the text. A panel over another one leaves the scene as dim as
/// that one made it.
void draw_dialog_panel(canvas& canvas, vec2 centre, std::string_view text, sprite_id picture = {}, bool dim = true);

struct dialog_request {
    dialog_kind kind{};
    std::string message_string{};
    sprite_id picture{};
    int max_amount = 0;
};

/// The dialog window. Use it through dialogs.h.
class HUD_message final : public game_object {
public:
    static constexpr kind_of<HUD_message, game_object> kind{"HUD_message"};

    dialog_answer ask(const dialog_request& wanted);
    void close();

private:
    enum slot { close_after_answer };

    void on_create() override;
    void on_timer(int /*slot*/) override { remove(); }
    void on_destroy() override { let_go_of_typing(); }
    void draw(canvas& canvas) override;

    /// Whether an opener of that kind has to wait for the window to be free.
    bool waits(dialog_kind wanted) const;
    void open(dialog_kind new_kind);
    /// What was typed into the text box is its answer, and never reaches the cheats.
    void let_go_of_typing();
    bool still_asked() const { return game().frame_number() - asked_in_frame_ <= 1; }
    void poll();
    dialog_answer pointer_answer();
    dialog_answer key_answer() const;
    dialog_answer pad_answer();
    void step_amount(int step);
    dialog_answer click(dialog_answer answer) const;

    void draw_field(canvas& canvas) const;
    void draw_buttons(canvas& canvas) const;

    std::optional<dialog_request> request_;
    dialog_answer vastaus = dialog_answer::none;  ///< The answer, from when it is given until the window closes.
    int selected_button = 0;                      ///< The gamepad's focus.
    stick_latch latch_;
    bool closing_ = false;  ///< It goes when this frame is drawn.
    int asked_in_frame_ = 0;
    int polled_in_frame_ = 0;
    bool pointer_armed_ = false;  ///< The pointer has gone down since the window opened.
};

}  // namespace gravewick
