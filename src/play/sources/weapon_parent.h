#pragma once

#include <array>
#include <string_view>

#include "baked/guns.h"
#include "frame/game_object.h"
#include "play/weapons/weapon_id.h"

namespace gravewick {

struct wall_offer {
    std::string_view kind_name;
    sprite_id picture;
    weapon_id weapon;
    int cost;
    int goodnes;  ///< How companions rank it; they never take a 0.
    int reserve;  ///< Comes with a full magazine.
    int hidden_frames = 100;
    std::string_view after_price = "$#Click to buy";  ///< The rest of its hint.
};

inline constexpr std::array<wall_offer, 8> wall_offers{{
    // kind, picture, weapon, cost, rank, reserve
    {"pickup_uzi", spr_pickup_uzi, weapon_id::uzi, 120, 7, 300},
    {"pickup_heavygun", spr_pickup_heavygun, weapon_id::minigun, 1000, 0, 0, 1000},
    {"pickup_mp5", spr_pickup_mp5, weapon_id::mp5, 180, 8, 150},
    {"pickup_chainsaw", spr_pickup_chainsaw, weapon_id::chainsaw, 250, 0, 0, 100, "$#Click for bloodbath"},
    {"pickup_rifle", spr_pickup_rifle, weapon_id::rifle, 100, 6, 105},
    {"pickup_ak", spr_pickup_ak, weapon_id::ak47, 200, 13, 300},
    {"pickup_shotgun", spr_pickup_shotgun, weapon_id::shotgun, 200, 13, 60},
    {"pickup_famas", spr_pickup_famas, weapon_id::famas, 150, 0, 300},
}};

/// A gun on a wall. It is sold for match money and then stays away for a while.
class weapon_parent final : public game_object {
public:
    static constexpr kind_of<weapon_parent, game_object> kind{"weapon_parent"};
    explicit weapon_parent(std::size_t row) : offer(wall_offers.at(row)) {}

    std::string_view kind_name() const override { return offer.kind_name; }

    const wall_offer& offer;

private:
    enum slot { sold_out };

    void on_create() override;
    void step() override;
    void sell();
};

}  // namespace gravewick
