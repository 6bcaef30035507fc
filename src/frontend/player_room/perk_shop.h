/*
 * Declares the perk page of the player room, a carousel whose entry number doubles as the perk id.
 */
#pragma once

#include "frontend/player_room/carousel_panel.h"
#include "frontend/purchase.h"

namespace gravewick {

/// Sells the perks, each once, and chooses the one that the following matches apply.
class perk_shop final : public carousel_panel {
public:
    static constexpr kind_of<perk_shop, room_panel> kind{"perk_shop"};

    perk_shop();

private:
    // Timer slots: the first is only checked for being armed, the second triggers a choice.
    enum slot { rest_after_purchase, choose_by_pad };

    void on_create() override;
    void on_timer(int slot) override;
    void on_tap(vec2 point) override;
    void read_pad(const gamepad& pad) override;
    void update() override;
    void draw(canvas& canvas) override;

    perk_id perk() const { return perk_id{entries_.entry}; }
    // Entry 0 counts as owned whatever its stored flag says, so it is never offered for sale.
    bool owned() const { return perk() == perk_id::none || profile().perk.at(entries_.entry); }
    void choose();
    void activate();

    purchase purchase_{purchase::closing::at_once};
};

}  // namespace gravewick
