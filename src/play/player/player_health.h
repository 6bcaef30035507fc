#pragma once

#include "engine/canvas.h"

namespace gravewick {

class player;
class zombie_parent;

/// From a bite to the end of the match: wounds, lying downed, being revived, bleeding out, and the final death.
class player_health {
public:
    /// The first of the player's timer slots are these.
    enum slot { back_on_feet, death_screen, slot_count };

    explicit player_health(player& owner) : owner_(owner) {}

    void touched_by(zombie_parent& biter);
    /// Takes health, with the red flash.
    void wound(double damage);
    /// The same, with a cry.
    void wound_aloud(double damage);
    /// He is on his feet again, in full health, in the next frame.
    void revive();
    void go_down();
    /// Fills the health of a player who is on his feet.
    void heal();

    void on_timer(int slot);
    /// In every frame in which play runs.
    void check_for_death();
    /// In every frame.
    void step();
    /// The revive and the bleed-out go on as they are drawn, also while play is paused.
    void draw_player_dying(engine::canvas& canvas);

    bool being_attacked = false;  ///< The bite lock: one zombie at a time, until its cooldown ends or any zombie dies.
    bool dyingg = false;          ///< Down, and waiting for a companion.
    bool revaa = false;           ///< A companion is reviving him.
    bool died = false;
    double alpha = 0;  ///< The bleed-out, from 0 to 1.

private:
    void suffer_bite(zombie_parent& biter);
    void get_caught(zombie_parent& catcher);
    void stand_up();
    bool has_spare_life() const;
    void spend_spare_life();
    bool companion_at_hand() const;
    void die();
    void open_death_screen();
    void ask_for_name();

    player& owner_;
    double reva = 0;  ///< The revive's progress, from 0 to 100. It is kept when a revive breaks off.
    bool revive_used = false;
    bool ask_name = false;
    double score = 0;  ///< What the name is asked for.
};

}  // namespace gravewick
