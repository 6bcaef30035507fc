#pragma once

#include "engine/catalogue.h"

namespace gravewick {

class bullet;
class handgun;
struct bullet_rule;

/// What a pull of the trigger does, and what follows from it later: bursts, the pump, the D.O.M.'s strike.
class firing {
public:
    explicit firing(handgun& hands) : hands_(hands) {}

    void pull();
    void on_release();
    void step();
    void on_play_end(engine::sprite_id ended);
    /// Another gun has come into the hand.
    void reset();

    double rifle_speed = 0;  ///< The upgraded rifle gets faster with each shot until it is reloaded.

private:
    void fire_projectiles();
    const bullet_rule& round_in_use() const;
    bullet& fire_bullet(const bullet_rule& round);
    void fire_pellets(const bullet_rule& round);
    void fire_flames();
    void give_feedback();
    void start_play();
    bool bursts() const;
    void fire_burst_shot();
    void work_the_pump();
    void strike_with_dom();

    handgun& hands_;
    int burst = 0;          ///< Shots left in the burst that is running.
    int burst_wait_ = 0;    ///< Frames until the next of them.
    bool canclick = false;  ///< The pump shotgun holds a spent shell.
    bool dom_charging_ = false;
};

}  // namespace gravewick
