#pragma once

#include "frame/devices/stick_latch.h"
#include "frame/game_object.h"

namespace gravewick {

/// The tabs from top to bottom, which are also the frames of `spr_player_room_tabs`.
enum class room_tab { skills, weaponry, accessories, perks, clothes, trophies, none };

/// The frame of `spr_perkss` that marks whatever has yet to be bought.
inline constexpr int lock_frame = 14;

/// A page of the player room. It waits beyond the left edge, and slides in when the tab strip shows it.
class room_panel : public game_object {
public:
    static constexpr kind_of<room_panel, game_object> kind{"room_panel"};

    /// The panel reads the gamepad from the next frame on, so the press that gave it the focus does nothing in it.
    virtual void take_focus();

    const room_tab tab;
    bool selected = false;  ///< It has the gamepad's focus.

protected:
    struct entrance {
        double parked_x = -64;
        double fade_step = 1;
    };

    room_panel(room_tab own_tab, entrance way_in);

    /// The rest of the frame step.
    virtual void update() {}
    /// While the panel is shown and no dialog is open.
    virtual void on_press(vec2 /*point*/) {}
    /// In every frame in which the panel has the focus and no dialog is open.
    virtual void read_pad(const gamepad& /*pad*/) {}

    void on_input() override;

    stick_latch pad_change;  ///< For steps up and down.

private:
    void step() final;
    void slide();

    entrance entrance_;
    int focused_in_frame_ = 0;
};

}  // namespace gravewick
