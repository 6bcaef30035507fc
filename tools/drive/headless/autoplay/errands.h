#pragma once

#include <optional>

#include "drive/headless/autoplay/route_map.h"
#include "play/weapons/handgun.h"

namespace drive {

/// Something to go to.
struct errand {
    engine::handle<engine::instance> thing{};
    int price = 0;
    bool uses = false;                                ///< He presses the use button there.
    std::optional<gravewick::weapon_slot> holding{};  ///< The slot that a purchase is for.
};

/// Decides what is most worth the walk and the money.
class errand_list {
public:
    /// The most urgent one that he can afford and get to from `here`.
    std::optional<errand> choose(gravewick::game& game, const route_map& map, int here, bool hunts) const;
    void note_done(gravewick::game& game, const errand& done);

private:
    int next_fridge_round_ = 4;
};

}  // namespace drive
