#pragma once

#include "frame/game_object.h"
#include "frame/maps.h"
#include "frontend/purchase.h"
#include "frontend/ring_motion.h"

namespace gravewick {

/// The ring of map cards. It is turned by dragging or by its arrows; a tap on the middle card enters that map, or
/// offers to unlock it. After the playable maps comes one card that only announces a map.
class select_map final : public game_object {
public:
    static constexpr kind_of<select_map, game_object> kind{"select_map"};

    /// Null for the announced one.
    const map_entry* shown_map() const;
    /// Neither away for a view that covers the room, nor on its way back.
    bool in_place() const { return position.y >= start.y; }
    /// Turns to the previous card at -1 and the next at 1, in the next frame.
    void turn_soon(int way) { arm(way < 0 ? turn_back : turn_on, 1); }

private:
    enum slot { turn_back, turn_on, offer };

    /// Spacings are halves of those on the screen.
    static constexpr ring_measures row{
        .axis = &vec2::x, .step_distance = 70, .first_spacing = 90, .drag_spacing = 90, .rest_spacing = 90};

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void draw(canvas& canvas) override;

    bool takes_input() const;
    bool is_open() const;
    void turn(int way);
    void make_way();
    void choose();
    void offer_unlock();
    void unlock_shown_map();

    void draw_cards(canvas& canvas) const;
    void draw_name(canvas& canvas) const;
    void draw_notices(canvas& canvas) const;

    int entry = 0;
    bool can_change = true;  ///< Until a map has been chosen.
    purchase unlock_;
    ring_motion cards{row};
};

}  // namespace gravewick
