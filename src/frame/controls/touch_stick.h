#pragma once

#include <optional>

#include "frame/game_object.h"

namespace gravewick {

/// In view coordinates; the boxes are relative to the stick's centre.
struct stick_geometry {
    vec2 fixed_place;
    rect claim_zone;  ///< Where a finger places a floating stick.
    rect free_box;    ///< Where a finger takes hold of the stick.
    rect held_box;    ///< Where it keeps hold of it.
};

/// Floating sticks are claimed in the lower half of the view, one on each side of this.
inline constexpr double stick_divide = view_size.x / 1.8;

/// An on-screen stick. It stands at a fixed place, or floats to where a finger comes down. Its mask is the base that
/// it draws.
class touch_stick : public game_object {
protected:
    touch_stick(sprite_id picture, const stick_geometry& geometry);

    /// Looks for the finger that is on the stick in this frame, and returns how far it lies from the centre.
    std::optional<vec2> check_mouse();

    void end_step() override;
    void draw(canvas& canvas) override;

    bool mouse_in_tatti = false;  ///< A finger has hold of the stick, and may stray further from it.

private:
    bool floats() const;
    void follow_claims();

    const stick_geometry& geometry_;
    vec2 place_;
    std::optional<int> muse;  ///< The touch that has claimed a floating stick.
    std::optional<vec2> finger_;
};

}  // namespace gravewick
