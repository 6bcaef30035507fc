#pragma once

#include "engine/geometry.h"

namespace gravewick {

/// The axis of a carousel and its distances along that axis.
struct ring_measures {
    double engine::vec2::*axis;
    double step_distance;  ///< A longer pull brings the next entry into the middle.
    // From the middle to each neighbour.
    double first_spacing;
    double drag_spacing;
    double rest_spacing;
};

/// How the entries of a carousel follow a drag, and spring back when they are let go.
class ring_motion {
public:
    explicit ring_motion(const ring_measures& measures)
        : prev_x(measures.first_spacing), next_x(measures.first_spacing), measures_(measures) {}

    void grab(engine::vec2 finger);
    bool grabbed() const { return muse_can_change; }
    /// One frame of the drag. Returns the step that it makes: -1 to the previous entry, 1 to the next, or 0.
    int drag_to(engine::vec2 finger);
    /// Whether letting go at that point makes a tap of the drag.
    bool is_tap(engine::vec2 finger) const;
    void let_go() { muse_can_change = false; }
    /// Once a frame.
    void settle();

    static constexpr double neighbour_scale = 0.7;

    double cur_x = 0;  ///< How far the current entry has been pulled along.
    double prev_x;     ///< How far the neighbours are from the middle.
    double next_x;
    double cur_scale = 1;
    double prev_scale = neighbour_scale;
    double next_scale = neighbour_scale;
    double cur_alpha = 1;

private:
    ring_measures measures_;
    bool muse_can_change = false;  ///< A drag is in progress.
    engine::vec2 pressed_at_;
    engine::vec2 muse;  ///< Where the pointer was at the press, or at the drag's last step.
    int timer = 0;      ///< Frames for which the pointer has been held.
};

}  // namespace gravewick
