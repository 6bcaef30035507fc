#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The spitter's gob. It hurts the player; a companion stops it unharmed.
class spit final : public game_object {
public:
    static constexpr kind_of<spit, game_object> kind{"spit"};
    explicit spit(double toward = 0);

private:
    void step() override;
    void on_outside_room() override { remove(); }
    void collide() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;
};

}  // namespace gravewick
