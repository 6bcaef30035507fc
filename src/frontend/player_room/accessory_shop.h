#pragma once

#include "frontend/player_room/ware_shop.h"

namespace gravewick {

/// Sells the things that matches use up, by the piece.
class accessory_shop final : public ware_shop {
public:
    static constexpr kind_of<accessory_shop, room_panel> kind{"accessory_shop"};

    accessory_shop();

private:
    void choose() override;
    void sell() override;
    void draw(canvas& canvas) override;

    accessory_id item() const { return accessory_id{entries_.entry}; }
    std::string picker_text() const;

    bool ask = false;  ///< The amount picker is open.
    int buy_amount = 0;
};

}  // namespace gravewick
