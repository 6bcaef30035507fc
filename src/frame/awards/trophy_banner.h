#pragma once

#include "engine/canvas.h"
#include "frame/awards/trophies.h"

namespace gravewick {

/// Slides down from the top of the view with a trophy's icon and text, holds, and slides back.
class trophy_banner {
public:
    /// A banner that is running takes the new text and icon and goes on from where it is.
    void create_trophy(trophy_id id) {
        trophy_icon = id;
        show_trophy = true;
    }
    /// Moves it too, also while play is paused.
    void draw_trophy_banner(engine::canvas& canvas);

private:
    static constexpr int hidden_y = -20;

    void slide();

    bool show_trophy = false;
    trophy_id trophy_icon{};
    int trophy_y = hidden_y;
    enum class way { down, up } trophy_way = way::down;
    int trophy_timer = 30;  ///< The first banner of a match holds for less long than the others.
};

}  // namespace gravewick
