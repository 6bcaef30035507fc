/*
 * Shows the trophies in a carousel, with the name and description of the current one on a card.
 * Nothing can be chosen here; the page only asks whether the current trophy has been earned and
 * draws it accordingly.
 */
#include "frontend/player_room/trophy_panel.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "baked/player_room.h"
#include "frame/awards/awards.h"

namespace gravewick {
namespace {

constexpr vec2 below_placement{0, 32};

}  // namespace

trophy_panel::trophy_panel() : carousel_panel(room_tab::trophies, spr_trophys, trophies.size()) {}

void trophy_panel::on_create() { place_at(position + below_placement); }

void trophy_panel::draw(canvas& canvas) {
    // The carousel's entry is used directly as the trophy id, so both must count in the same
    // order.
    const trophy_id id{entries_.entry};
    const bool earned = has_trophy(game(), id);
    const vec2 line = draw_card(canvas, card::trophy);

    entries_.draw_neighbours(canvas, position);
    entries_.draw_current(canvas, position, earned ? colours::white : colours::grey);
    if (earned) {
        // Only the scale is taken over from the current entry's style, so the mark grows and
        // shrinks with the picture.
        canvas.sprite(spr_thick, 0, entries_.current_place(position), {.scale = entries_.current_style().scale});
    }

    draw_line(canvas, row_of(id).name, line, font2, colours::green, {2, 2});
    draw_description(canvas, row_of(id).description, line + vec2{0, font2.line_height});
}

}  // namespace gravewick
