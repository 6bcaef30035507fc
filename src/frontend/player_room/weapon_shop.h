#pragma once

#include "frontend/player_room/ware_shop.h"
#include "frontend/purchase.h"

namespace gravewick {

/// Sells the special weapons, each once. What is bought here turns up in the fridge from the next match on.
class weapon_shop final : public ware_shop {
public:
    static constexpr kind_of<weapon_shop, room_panel> kind{"weapon_shop"};

    weapon_shop();

private:
    void choose() override;
    void sell() override;
    void draw(canvas& canvas) override;

    shop_weapon weapon() const { return shop_weapon{entries_.entry}; }

    purchase purchase_;
};

}  // namespace gravewick
