#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A spot where the fridge can stand. The one that it stands on is taken out of the room meanwhile.
class fridge_place final : public game_object {
public:
    static constexpr kind_of<fridge_place, game_object> kind{"fridge_place"};
    fridge_place();

private:
    void draw(canvas& canvas) override;
};

/// Sells a roll for a weapon, a bait or a prize. After a prize it moves to another place.
class fridge final : public game_object {
public:
    static constexpr kind_of<fridge, game_object> kind{"fridge"};

    /// A free roll for the nearest companion's gun, unless the fridge is busy.
    void open_for_companion() { open_for(buyer_kind::companion); }

    int goodnes = 15;  ///< How companions rank it: as the last gun that it gave one of them.

private:
    enum slot { find_place, start_closing, closed };
    enum class buyer_kind { nobody, player, companion };

    void on_create() override;
    void on_animation_end() override;
    void on_timer(int slot) override;
    void draw(canvas& canvas) override;

    void open_for(buyer_kind who);
    bool blocked_by_bait() const;
    void roll_for_player();
    void roll_for_companion();
    void throw_out_bait();
    void give_prize();
    void vanish();
    bool move_to_another_place();

    buyer_kind buyer = buyer_kind::nobody;  ///< Until it has closed again.
    int strike = 0;                         ///< Baits in a row.
    int disappear = 0;                      ///< Prizes in this match.
};

/// The FRIDGENATOR: one free weapon at the start of a match, from a fridge that fills the screen.
class accessory_fridge final : public game_object {
public:
    static constexpr kind_of<accessory_fridge, game_object> kind{"accessory_fridge"};
    accessory_fridge();

private:
    void on_animation_end() override;
    void step() override { frame_speed = paused() ? 0 : 1; }
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
