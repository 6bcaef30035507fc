#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Launches whoever steps on it. The player pays to switch it on; pursuers ride it for free.
class jumper final : public game_fixture {
public:
    static constexpr kind_of<jumper, game_fixture> kind{"jumper"};
    static constexpr int paid_frames = 220;

    jumper();

    void switch_on(int frames = paid_frames);
    /// An idle pad still launches zombies and companions while the player is above it, so that no ledge is safe.
    bool launches_pursuers() const;

    bool activated = false;
    double powerr = 13;  ///< Launch speed, pixels per frame.
    int cost = 100;

private:
    enum slot { switch_off };

    void set_up(const placement& placement) override { powerr = placement.number("powerr", powerr); }
    void on_timer(int /*slot*/) override { activated = false; }
    void draw(canvas& canvas) override;
    void offer();
};

}  // namespace gravewick
