#pragma once

#include <string_view>

#include "frontend/player_room/carousel.h"
#include "frontend/player_room/room_panel.h"

namespace gravewick {

/// A row of a shop's catalogue.
struct ware {
    std::string_view name;
    int price;
    std::string_view description;
    colour heading = colours::green;
};

/// A panel that pages through a catalogue, with a card of text beside the current entry.
class carousel_panel : public room_panel {
protected:
    /// The frames of `spr_shop_card`.
    enum class card { ware, perk, trophy };

    carousel_panel(room_tab own_tab, sprite_id pictures, int entries);

    virtual void on_tap(vec2 /*point*/) {}
    void read_pad(const gamepad& pad) override;

    /// Draws the blank card, which follows a drag, and returns the place of its first line.
    vec2 draw_card(canvas& canvas, card shape) const;
    void draw_line(canvas& canvas, std::string_view text, vec2 at, font_id font, colour ink,
                   vec2 shadow = {1, 1}) const;
    void draw_description(canvas& canvas, std::string_view text, vec2 at) const;

    carousel entries_;

private:
    void on_input() final;
};

}  // namespace gravewick
