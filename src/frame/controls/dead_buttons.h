#pragma once

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"

namespace gravewick {

/// One of the death screen's two buttons.
class dead_buttons final : public game_object {
public:
    static constexpr kind_of<dead_buttons, game_object> kind{"dead_buttons"};

    /// Also the frames of `spr_dead_buttons`.
    enum class action { retry, quit };
    explicit dead_buttons(action role);

private:
    void step() override;
    void end_step() override;
    void draw(canvas& canvas) override;

    void read_gamepad();
    void act();
    void ask_to_quit();

    action role_;
    bool ask = false;   ///< The quit question is open.
    bool pad_selected;  ///< Both buttons flip it together, so exactly one is chosen.
    bool x_can = true;  ///< A release of A acts; not that of the press which answered a dialog.
    stick_latch axis_change;
};

}  // namespace gravewick
