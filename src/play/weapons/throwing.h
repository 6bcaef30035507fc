#pragma once

#include "engine/catalogue.h"

namespace gravewick {

class handgun;

/// Hand grenades and rotten meat.
class throwing {
public:
    explicit throwing(handgun& hands) : hands_(hands) {}

    /// What a match starts with.
    void stock_up();
    void refill_grenades();

    /// Holds a grenade ready, if there is one and the hands are free.
    bool wind_up();
    /// Throws a readied grenade along the aim. It leaves the hand at the end of the play.
    void release();
    void on_play_end(engine::sprite_id ended);
    bool shows() const;

    void throw_bait();

    int grenades = 0;
    int meat_peace = 0;  ///< Baits in hand.

private:
    handgun& hands_;
    int item_meats = 0;  ///< How many of them came from the profile's stock.
    engine::sprite_id last_sprite;
    double grenade_direction = 0;
};

}  // namespace gravewick
