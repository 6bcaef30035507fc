#pragma once

#include <string_view>

#include "frame/game.h"

/// The stored clothes of the four figures. What has been bought for one of them is there for all.
namespace gravewick {

/// The figure that is the player; companions have their numbers.
inline constexpr int player_figure = 0;

enum class garment { hair, torso, pants };

/// How many there are to step through. Trousers are numbered by their place in `p_color`.
int item_count(garment kind);

bool owns(game& game, garment kind, int item);
void acquire(game& game, garment kind, int item);
/// Of hair or a shirt. Trousers are free.
int price_of(garment kind, int item);

int worn_by(game& game, int figure, garment kind);
void put_on(game& game, int figure, garment kind, int item);

}  // namespace gravewick
