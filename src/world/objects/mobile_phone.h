#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Each one found lets the player take one more companion along, for good.
class mobile_phone final : public game_object {
public:
    static constexpr kind_of<mobile_phone, game_object> kind{"mobile_phone"};

private:
    void on_create() override;
    void collide() override;
    void draw(canvas& canvas) override;
    void add_contact();

    bool destroy = false;  ///< It has been taken, and its notice is rising.
};

}  // namespace gravewick
