#pragma once

#include "world/zombies/zombie_parent.h"

namespace gravewick {

struct tank_skin;

/// The boss. It belongs to no round, so the rounds go on around it until it is dead.
class tank final : public zombie_parent {
public:
    static constexpr kind_of<tank, zombie_parent> kind{"tank"};

    bool is_boss() const override { return true; }
    bool burns_twice() const override { return true; }
    bool take_head_hit(const instance& shot) override;

private:
    void on_create() override;
    void step() override;
    void collide() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;
    int retarget_period() const override;

    void make_room();
    void suffer_blasts();
    void draw_pointer(canvas& canvas) const;

    const tank_skin* skin = nullptr;
    bool going_faster = false;
};

}  // namespace gravewick
