/*
 * Draws the player's record as a column of values over a full background picture. The rank title
 * and the marksmanship counts are fetched once on creation, while the other values are read from
 * the profile at every draw.
 */
#include "frontend/player_room/rank_shower.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "engine/text.h"
#include "frame/lettering.h"
#include "frontend/menus/record_texts.h"

namespace gravewick {
namespace {

constexpr double first_x = 206;
constexpr double above_placement = 5;
constexpr double value_width = 120;

}  // namespace

// The base constructor shows only the skills panel, so this page has to make itself visible;
// otherwise the base's slide would park it with an alpha of 0.
rank_shower::rank_shower() : room_panel(room_tab::none, {.parked_x = -150}) { visible = true; }

void rank_shower::on_create() {
    place_at({first_x, position.y - above_placement});
    rank = rank_title(profile().rank_level);
    counts_ = stored_marksmanship(game());
}

void rank_shower::draw(canvas& canvas) {
    const profile_state& record = profile();
    // Each number is the drop from the panel's y to that value's line.
    const std::pair<double, std::string> rows[]{
        {10, verbatim(record.rank_name)},
        {39, std::string(rank)},
        {66, number_text(record.rank_level)},
        {92, xp_text(record)},
        {117, number_text(counts_.accuracy_())},
        {150, clock_text(record.time)},
        {192, number_text(record.kills)},
        {221, number_text(counts_.shots)},
        {247, blood_text(record)},
        {272, number_text(record.vok_points)},
    };
    canvas.sprite(spr_rank_room, 0, {});
    for (const auto& [below, value] : rows) {
        text_shadowed(canvas, value, position + vec2{0, below},
                      {.font = font2, .ink = colours::red, .shadow = {1, 1}, .max_width = value_width});
    }
}

}  // namespace gravewick
