/*
 * Stays idle until a map is set, then darkens by 0.02 a draw and enters it at full black.
 */
#include "frontend/menus/select_map_darknes.h"

namespace gravewick {

void select_map_darknes::on_create() {
    alpha = 0;
    depth = depths::menu_cover;
}

void select_map_darknes::draw(canvas& canvas) {
    constexpr double rate = 0.02;
    if (!map) return;
    canvas.cover_view(colours::black, alpha);
    alpha += rate;
    if (at_least(alpha, 1)) game().go_to(map);
}

}  // namespace gravewick
