#pragma once

#include "frame/game.h"

namespace gravewick {

/// How the entries of a carousel are strung together.
struct carousel_shape {
    bool wraps;
    double next_drop;     ///< Extra room under the current entry, for pictures that hang from their origin.
    double far_distance;  ///< From a neighbour's place to that of the entry beyond it.
};

/// A column of pictures, one for each frame of a sprite, with the current one large in the middle. It follows a drag
/// and springs back when it is let go. Its owner says where it stands.
class carousel {
public:
    enum class gesture { none, step, tap };

    carousel(sprite_id pictures, int entries, carousel_shape shape)
        : pictures_(pictures), entries_(entries), shape_(shape) {}

    /// Moves by that many entries, and tells whether that was possible.
    bool turn(int steps);
    /// Once a frame. A drag against an end still counts as a step.
    gesture follow_pointer(game& game, vec2 position);
    /// Once a frame.
    void settle();

    /// The box of the current picture at rest.
    rect picture_box(vec2 position) const;
    vec2 current_place(vec2 position) const;
    sprite_style current_style() const { return {.scale = uniform(cur_scale), .alpha = cur_alpha}; }

    void draw_neighbours(canvas& canvas, vec2 position) const;
    void draw_current(canvas& canvas, vec2 position, colour tint = colours::white) const;
    /// A green halo, to go under the current picture.
    void draw_glow(canvas& canvas, vec2 position, double width) const;

    int entry = 0;
    double cur_x = 0;  ///< How far the current entry has been pulled down.
    double cur_alpha = 1;

private:
    static constexpr double neighbour_scale = 0.7;

    bool drag_to(double y);
    std::optional<int> entry_after(int steps) const;

    sprite_id pictures_;
    int entries_;
    carousel_shape shape_;

    double prev_x = 40;  ///< How far the neighbours are from the middle.
    double next_x = 40;
    double cur_scale = 1;
    double prev_scale = neighbour_scale;
    double next_scale = neighbour_scale;

    bool muse_can_change = false;  ///< A drag is in progress.
    vec2 pressed_at_;
    double muse_y = 0;  ///< Where the pointer was at the press, or at the drag's last step.
    int timer = 0;      ///< Frames for which the pointer has been held.
};

}  // namespace gravewick
