/*
 * Effects that need no care after they are made: the base class plays a sprite and removes the
 * object when its animation ends. The derived classes mainly choose the sprite, speed and depth
 * through its constructor, and a few add a touch of their own, such as a vibration or an angle.
 */
#pragma once

#include "baked/effects.h"
#include "frame/feedback.h"
#include "frame/game_object.h"

/// Pictures that play once and are gone.
namespace gravewick {

class one_shot : public game_object {
protected:
    explicit one_shot(sprite_id played, double speed = 1, int at_depth = depths::effect) {
        sprite = played;
        frame_speed = speed;
        depth = at_depth;
    }

private:
    // The only thing here that ends an effect, so a class with a speed of 0 would stay for ever.
    void on_animation_end() override { remove(); }
};

/// What a blast looks like; the damage is the business of whatever blew up.
class explosion final : public one_shot {
public:
    static constexpr kind_of<explosion, one_shot> kind{"explosion"};
    explosion() : one_shot(spr_explosion, 0.8) {}

private:
    void on_create() override { play_vibration(game(), haptic::blast); }
};

class poof final : public one_shot {
public:
    static constexpr kind_of<poof, one_shot> kind{"poof"};
    // The base constructor has run by now, so this only moves the start: picture 0 is skipped.
    poof() : one_shot(spr_poof, 0.7) { frame = 1; }
};

class gigagirlgannon_poof final : public one_shot {
public:
    static constexpr kind_of<gigagirlgannon_poof, one_shot> kind{"gigagirlgannon_poof"};
    gigagirlgannon_poof() : one_shot(spr_giga_poof) {}
};

class megu_burst final : public one_shot {
public:
    static constexpr kind_of<megu_burst, one_shot> kind{"megu_burst"};
    // Drawn at the depth of remains instead of the default one for effects.
    megu_burst() : one_shot(spr_megu_burst, 0.7, depths::remains) {}
};

class zombie_splatter final : public one_shot {
public:
    static constexpr kind_of<zombie_splatter, one_shot> kind{"zombie_splatter"};
    zombie_splatter() : one_shot(spr_zombie_splatter) {}
};

/// Where something wet has landed.
class gore_splatter final : public one_shot {
public:
    static constexpr kind_of<gore_splatter, one_shot> kind{"gore_splatter"};
    explicit gore_splatter(double came_along, sprite_id splash = spr_gore_splatter) : one_shot(splash) {
        // The picture is turned a quarter from the path of flight: something that came along 0
        // leaves a splash at 90.
        angle = came_along + 90;
    }
};

}  // namespace gravewick
