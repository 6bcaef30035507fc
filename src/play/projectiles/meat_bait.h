#pragma once

#include "play/projectiles/thrown_object.h"

namespace gravewick {

/// Rotten meat. While any lies in the room, zombies go for the oldest piece and bite nobody; then it blows up.
class meat_bait final : public thrown_object {
public:
    static constexpr kind_of<meat_bait, thrown_object> kind{"meat_bait"};
    meat_bait();

    bool taken = false;  ///< It can no longer be picked up.

private:
    enum own_slot { lure = first_free_slot };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void collide() override;
    void draw(canvas& canvas) override;

    void lure_zombies();
    void blast();

    int xplode_alarm = 200;  ///< The fuse, in frames of play.
};

}  // namespace gravewick
