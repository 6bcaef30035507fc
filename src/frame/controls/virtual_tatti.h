#pragma once

#include "frame/controls/touch_stick.h"

namespace gravewick {

/// The aim stick: it turns the gun, fires while it is pulled well out, and lets go of a readied grenade when the
/// finger lifts. On the desktop and the console it is not seen, and aims from the mouse or the gamepad instead.
class virtual_tatti final : public touch_stick {
public:
    static constexpr kind_of<virtual_tatti, touch_stick> kind{"virtual_tatti"};
    virtual_tatti();

    bool cannshoot = false;  ///< The finger is pulling the trigger.
    bool check_dir = true;   ///< The stick is not steering the aim, so the move stick may.

private:
    void on_input() override;
    void end_step() override;
    void draw(canvas& canvas) override;

    void watch_pause_corner();
};

}  // namespace gravewick
