#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A black cover that either darkens and opens the next room, or clears and is gone.
class screen_fade final : public game_object {
public:
    static constexpr kind_of<screen_fade, game_object> kind{"screen_fade"};

    enum class way { darken = 1, clear = 2 };

    explicit screen_fade(way wanted) : fadeway(wanted) { depth = depths::menu_cover; }

private:
    void draw(canvas& canvas) override;

    way fadeway;
    double fade = 0;
};

}  // namespace gravewick
