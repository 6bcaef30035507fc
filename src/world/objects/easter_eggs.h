#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A toilet that opens to a quick double tap. The first time, someone is in it.
class waldo_wc final : public game_object {
public:
    static constexpr kind_of<waldo_wc, game_object> kind{"waldo_wc"};
    waldo_wc();

private:
    enum slot { between_knocks };

    void on_animation_end() override;
    void on_input() override;
    void step() override;

    vec2 muse;  ///< Where in the view the pointer last went down on it.
    bool opened = false;
};

/// He runs off to the left, never to be seen again.
class waldo final : public game_object {
public:
    static constexpr kind_of<waldo, game_object> kind{"waldo"};
    waldo();

private:
    void on_view_crossed(bool /*inside*/) override { remove(); }
};

/// A pair of eyes that follow the player. The face is scenery.
class clown_easter final : public game_object {
public:
    static constexpr kind_of<clown_easter, game_object> kind{"clown_easter"};
    clown_easter() { depth = depths::wall_light; }

private:
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
