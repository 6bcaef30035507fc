#pragma once

#include "frame/game.h"
#include "frontend/ring_motion.h"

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

    carousel(sprite_id pictures, int entries, carousel_shape shape);

    /// Moves by that many entries, and tells whether that was possible.
    bool turn(int steps);
    /// Once a frame. A drag against an end still counts as a step.
    gesture follow_pointer(game& game, vec2 position);

    /// The box of the current picture at rest.
    rect picture_box(vec2 position) const;
    vec2 current_place(vec2 position) const;
    sprite_style current_style() const { return {.scale = uniform(motion.cur_scale), .alpha = motion.cur_alpha}; }

    void draw_neighbours(canvas& canvas, vec2 position) const;
    void draw_current(canvas& canvas, vec2 position, colour tint = colours::white) const;
    /// A green halo, to go under the current picture.
    void draw_glow(canvas& canvas, vec2 position, double width) const;

    int entry = 0;
    ring_motion motion;

private:
    std::optional<int> entry_after(int steps) const;

    sprite_id pictures_;
    int entries_;
    carousel_shape shape_;
};

}  // namespace gravewick
