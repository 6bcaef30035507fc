#pragma once

#include "play/effects/debris.h"
#include "world/zombies/zombie_types.h"

namespace gravewick {

/// Something knocked off a zombie: it bounces about, and fades.
class flying_part : public debris {
protected:
    void fly_off(sprite_id picture, int frames_until_fading);

    void step() override;
    void collide() override;

private:
    enum slot { lasts };
};

/// With the XPL-Bullets perk it blows up when it goes, even one that there was no room to show.
class bloodyhead final : public flying_part {
public:
    static constexpr kind_of<bloodyhead, flying_part> kind{"bloodyhead"};
    explicit bloodyhead(head_frame whose = head_frame::ordinary, colour zombie_color = colours::white);

private:
    void on_create() override;
    void step() override;
    void on_destroy() override;
};

class swat_shield final : public flying_part {
public:
    static constexpr kind_of<swat_shield, flying_part> kind{"swat_shield"};

private:
    void on_create() override;
};

}  // namespace gravewick
