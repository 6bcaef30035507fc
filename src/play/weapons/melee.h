#pragma once

#include "engine/catalogue.h"

namespace gravewick {

class handgun;
class zombie_parent;

/// The katana and the chainsaw.
class melee {
public:
    explicit melee(handgun& hands);

    void swing();
    void cut();
    /// One frame of contact while `melee_attack` is set.
    void strike(zombie_parent& victim);
    void on_play_end(engine::sprite_id ended, bool trigger_held);
    /// The chainsaw's sounds and running chain.
    void run_engine();

    /// It changes only the look.
    void upgrade_saw();
    bool saw_upgraded() const;

    engine::sprite_id saw_sprite() const;
    bool saw_shows() const;
    bool katana_shows() const;

    bool melee_attack = false;  ///< A swing or the chain is cutting.

private:
    double damage_of_contact(zombie_parent& victim);
    void spatter(const zombie_parent& victim, double turn) const;
    void reward_kill();

    handgun& hands_;
    bool melee_canhit = true;      ///< The first touch of a swing hits harder, and is heard.
    bool bloody = false;           ///< The chainsaw has cut a zombie, or has been upgraded.
    engine::sprite_id bloody_saw;  ///< Its picture from then on.
    int axe_kills = 0;             ///< With the katana.
    int saw_kills = 0;
};

}  // namespace gravewick
