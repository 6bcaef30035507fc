#pragma once

#include "engine/instance.h"

namespace gravewick {

class bot;
class player;

/// Both sides of a companion's first aid: reviving the player, and lying downed until it is revived or bleeds out.
class bot_rescue {
public:
    static constexpr int bleed_out_frames = 1000;

    explicit bot_rescue(bot& owner) : owner_(owner) {}

    /// While the player is down: sends out a scout, or kneels once he is within reach.
    void revive_player();

    void touched_by(player& hero);
    void touched_by(bot& other);
    /// The revive and the bleed-out go on as they are drawn, also while play is paused.
    void lie_downed(engine::canvas& canvas);

    bool revaa = false;  ///< Its own revive has begun, and will run to its end whether or not anybody stays.
    int dying_time = 0;

private:
    void stand_up();

    bot& owner_;
    double reva = 0;  ///< Its own revive's progress, from 0 to 100.
};

}  // namespace gravewick
