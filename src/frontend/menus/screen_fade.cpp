/*
 * Darkening adds 0.2 to the cover's opacity on each draw and asks for the next room past 1.
 */
#include "frontend/menus/screen_fade.h"

namespace gravewick {

void screen_fade::draw(canvas& canvas) {
    constexpr double rate = 0.2;
    fade += fadeway == way::darken ? rate : -rate;
    if (above(fade, 1)) game().go_to_next_room();
    if (below(fade, 0)) return remove();
    canvas.cover_view(colours::black, fade);
}

}  // namespace gravewick
