/*
 * Runs the part of a shop that does not depend on what is sold. A tap near the middle picture, or
 * A pressed and let go, ends in `choose`; the derived shop can then set `msg` or start a sale,
 * which `update` carries on through `sell` in each frame. For drawing, the derived shop calls
 * `draw_ware` with what it knows about ownership and stock.
 */
#include "frontend/player_room/ware_shop.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "frame/dialogs/dialogs.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

constexpr double tap_reach = 50;
constexpr double glow_width = 2;
constexpr double coin_speed = 0.5;

constexpr vec2 next_line{0, 17};
constexpr vec2 coin_offset{7, 7.5};
constexpr vec2 price_offset{18, 0};
constexpr vec2 stock_offset{44, 0};

}  // namespace

// Only a view of the catalogue is kept, so the array behind it must outlive the panel.
ware_shop::ware_shop(room_tab own_tab, sprite_id pictures, std::span<const ware> catalogue)
    : carousel_panel(own_tab, pictures, static_cast<int>(catalogue.size())), catalogue_(catalogue) {}

void ware_shop::take_focus() {
    carousel_panel::take_focus();
    // A press from before the panel took the focus must not choose when it is let go here.
    pressx = false;
}

void ware_shop::update() {
    // The message is shown anew each frame until it is answered; emptying it ends that.
    if (!msg.empty() && dialog_message(game(), msg) != dialog_answer::none) msg = {};
    sell();
}

void ware_shop::on_tap(vec2 point) {
    if (distance(entries_.picture_box(position), point) < tap_reach) choose();
}

void ware_shop::read_pad(const gamepad& pad) {
    carousel_panel::read_pad(pad);
    if (pad.pressed(pad_button::a)) pressx = true;
    // `std::exchange` clears the press as it reads it, so one press chooses at most once.
    if (pad.released(pad_button::a) && std::exchange(pressx, false)) choose();
}

void ware_shop::draw_ware(canvas& canvas, bool owned, std::optional<int> stock) {
    const ware& shown = on_show();
    vec2 line = draw_card(canvas, card::ware);
    entries_.draw_neighbours(canvas, position);
    if (owned) entries_.draw_glow(canvas, position, glow_width);
    entries_.draw_current(canvas, position, owned ? colours::white : colours::grey);

    draw_line(canvas, shown.name, line, font_menu, shown.heading);
    line += next_line;
    // Half a picture per draw, so the coin moves on by one picture every two draws.
    coin_frame_ += coin_speed;
    canvas.sprite(spr_small_vok_ico, coin_frame_, line + coin_offset,
                  {.scale = uniform(0.5), .alpha = entries_.motion.cur_alpha});
    draw_line(canvas, std::to_string(shown.price), line + price_offset, font_menu, colours::white);
    line += next_line;
    if (stock) {
        draw_line(canvas, "Owned: ", line, font_menu, colours::green);
        draw_line(canvas, std::to_string(*stock) + numbered("/", max_stock), line + stock_offset, font_menu,
                  colours::white);
        // With a stock line the label below sits 51 under the name, without one 34.
        line += next_line;
    }
    draw_line(canvas, "Description:", line, font_menu, shown.heading);
    draw_description(canvas, shown.description, line + next_line);
}

}  // namespace gravewick
