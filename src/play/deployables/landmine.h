#pragma once

#include "play/deployables/deployable.h"

namespace gravewick {

/// Armed by a zombie's touch, it blows a second later. Once it is down it stays there.
class landmine final : public carried_object {
public:
    static constexpr kind_of<landmine, carried_object> kind{"landmine"};
    landmine();

private:
    void step() override;
    void on_outside_room() override { remove(); }
    void collide() override;

    bool timer_go = false;  ///< Armed.
    int timer = 0;
};

}  // namespace gravewick
