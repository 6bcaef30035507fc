#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A defence that starts in the player's hands and is set down through the use prompt.
class carried_object : public game_object {
public:
    bool moving = false;  ///< It is being carried.

protected:
    carried_object() { depth = depths::deployable; }

    /// Holds it in front of `carrier`, `ahead` pixels to the side that the gun faces.
    void carry(vec2 carrier, double ahead);
};

/// One that needs a clear spot to stand on, and can be picked up again.
class deployable : public carried_object {
public:
    static constexpr kind_of<deployable, carried_object> kind{"deployable"};

protected:
    /// Whether it may stand where it is being held.
    virtual bool fits_here() const = 0;

    /// Whether it asks for the use prompt even while it is held where it cannot stand.
    virtual bool prompts_when_blocked() const = 0;

    /// While it is carried: facing the way the player does, and green or red by whether it fits.
    void draw_ghost(canvas& canvas, double part) const;

    void step() override;
    void collide() override;

private:
    bool fits_ = true;
};

}  // namespace gravewick
