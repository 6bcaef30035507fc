#pragma once

#include "frame/game_object.h"

/// What gives a map light, darkness and life without taking part in play.
namespace gravewick {

/// Darkens all but the player's surroundings, more with each round.
class dark_overlay final : public game_object {
public:
    static constexpr kind_of<dark_overlay, game_object> kind{"dark_overlay"};
    dark_overlay() { depth = depths::darkness; }

private:
    void draw(canvas& canvas) override;
};

/// A dark map's own gloom, with a cone of light in the middle of the view.
class darkness final : public game_object {
public:
    static constexpr kind_of<darkness, game_object> kind{"darkness"};
    darkness() { depth = depths::darkness; }

private:
    void draw(canvas& canvas) override;
};

class lamp final : public game_object {
public:
    static constexpr kind_of<lamp, game_object> kind{"lamp"};
    lamp() { depth = depths::wall_light; }

private:
    void draw(canvas& canvas) override;
};

class cave_light final : public game_object {
public:
    static constexpr kind_of<cave_light, game_object> kind{"cave_light"};
    cave_light() { depth = depths::wall_light; }

private:
    void draw(canvas& canvas) override;
};

class police_car_crash final : public game_object {
public:
    static constexpr kind_of<police_car_crash, game_object> kind{"police_car_crash"};
    police_car_crash();
};

}  // namespace gravewick
