#pragma once

#include <optional>
#include <span>

#include "frontend/player_room/carousel_panel.h"

namespace gravewick {

/// What the weapon shop and the accessory shop have in common: how a ware is chosen, and how it is displayed.
class ware_shop : public carousel_panel {
protected:
    ware_shop(room_tab own_tab, sprite_id pictures, std::span<const ware> catalogue);

    /// The player wants the ware on show.
    virtual void choose() = 0;
    /// Once a frame: carries on with the sale, if there is one.
    virtual void sell() = 0;

    const ware& on_show() const { return catalogue_[entries_.entry]; }
    void draw_ware(canvas& canvas, bool owned, std::optional<int> stock = {});

    std::string_view msg;  ///< Why the ware is not for sale, until the player has read it.

private:
    void update() final;
    void take_focus() final;
    void on_tap(vec2 point) final;
    void read_pad(const gamepad& pad) final;

    std::span<const ware> catalogue_;
    bool pressx = false;  ///< A went down in this panel, so letting it go chooses.
    double coin_frame_ = 0;
};

}  // namespace gravewick
