/*
 * Gathers the player's outfit, weapon and record once, when the sheet is built, and draws them
 * from then on. Dragging changes nothing but the scroll offset, which moves the lines of the
 * record under a fixed portrait. Later changes to the profile do not reach a sheet that already
 * exists.
 */
#include "frontend/menus/player_sheet.h"

#include "baked/fonts.h"
#include "baked/mode_room.h"
#include "baked/survivor.h"
#include "engine/text.h"
#include "frontend/menus/record_texts.h"
#include "play/figure.h"
#include "play/weapons/favourite_weapon.h"

namespace gravewick {
namespace {

constexpr vec2 record_place{20, 200};
constexpr double record_width = 260;
constexpr rect drag_zone{7, 205, 285, 310};
constexpr double max_scroll = 180;
constexpr vec2 portrait_place{40, 126};  ///< Low enough for a hat to fit under the header.
constexpr vec2 portrait_scale = uniform(2);

}  // namespace

player_sheet::player_sheet(game& game, const marksmanship& counts)
    : look(player_outfit(game.profile)), gun_ico1(find_fav_weapon(game)) {
    const profile_state& profile = game.profile;
    lines = {
        {10, "Name: ", verbatim(profile.rank_name)},
        {39, "Rank: ", std::string(rank_title(profile.rank_level))},
        {66, "Level: ", std::to_string(profile.rank_level)},
        {92, "XP: ", xp_text(profile)},
        {117, "Accuracy: ", number_text(counts.accuracy_()) + "%"},
        {150, "Time of your life wasted:#", clock_text(profile.time)},
        {192, "Graveyard population: ", std::to_string(profile.kills)},
        {221, "Total shots fired: ", std::to_string(counts.shots)},
        {247, "Blood spilt: ", blood_text(profile)},
    };
}

void player_sheet::drag(const pointer_state& finger, bool paused) {
    if (finger.pressed_in(drag_zone) && !paused) {
        scroll = true;
        // Grabbing at y 250 with a scroll of 20 stores 270; moving the finger up to 200 then
        // scrolls to 70. The drag has to begin inside the zone but may leave it.
        sy = finger.position.y + scrolly;
    }
    // A pause freezes the scroll without letting go, so a finger still held carries on from the
    // same grip.
    if (scroll && finger.held && !paused) scrolly = std::clamp(sy - finger.position.y, 0.0, max_scroll);
    if (!finger.held) scroll = false;
}

void player_sheet::draw(canvas& canvas) const {
    canvas.sprite(spr_record_board, 0, {});
    for (const line& each : lines) {
        const vec2 place = record_place + vec2{0, each.offset - scrolly};
        // The whole line is drawn in lime and the label is drawn over it in the default ink. The
        // value thus follows its label without measuring it, as long as both use the same place
        // and font.
        canvas.text(std::string(each.label) + each.value, place,
                    {.font = font0, .ink = colours::lime, .max_width = record_width});
        canvas.text(each.label, place, {.font = font0});
    }
    // Drawn after the text, so that scrolled lines pass beneath it, and before the portrait, which
    // stays on top.
    canvas.sprite(spr_play_fade, 0, {});
    draw_upright(canvas, {.clothes = look, .scale = portrait_scale}, portrait_place, spr_player_stand);
    canvas.sprite(gun_ico1, 0, portrait_place, {.scale = portrait_scale});
}

}  // namespace gravewick
