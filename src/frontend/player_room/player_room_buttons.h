#pragma once

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"
#include "frontend/player_room/carousel.h"

namespace gravewick {

/// The tab strip of the player room. It shows the panel of its current tab, and on the console lends it the focus.
class player_room_buttons final : public game_object {
public:
    static constexpr kind_of<player_room_buttons, game_object> kind{"player_room_buttons"};

    player_room_buttons();

    void take_focus();

    bool selected = true;  ///< It has the gamepad's focus.

private:
    enum slot { switch_panels };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void draw(canvas& canvas) override;

    void read_pad(const gamepad& pad);
    void draw_focus(canvas& canvas) const;

    carousel tabs_;
    stick_latch tatti_change;
};

}  // namespace gravewick
