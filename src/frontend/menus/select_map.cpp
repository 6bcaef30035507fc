/*
 * Runs the map choice from one index, entry, which decides the card, name, lock and cup on show.
 * Touch input drags the ring or taps its card, and the console pad chooses directly; both end in
 * choose(). An open map hands its room to the darkening object, while another card arms a timer
 * that leads to the unlock offer or an announcement. Each step also slides the row out of the way
 * of covering menus and watches for a paid unlock.
 */
#include "frontend/menus/select_map.h"

#include "baked/fonts.h"
#include "baked/map_cards.h"
#include "frame/devices/pad_glyph.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/profile.h"
#include "frontend/menus/button_next.h"
#include "frontend/menus/menu_button_creator.h"
#include "frontend/menus/menu_rules.h"
#include "frontend/menus/select_map_darknes.h"

namespace gravewick {
namespace {

constexpr int maps_number = maps.size();  ///< Also the entry of the announced map.
// Entries run from 0 to maps_number, so the last one must be ruled out by shown_map() before it
// indexes a map table.
constexpr int card_count = maps_number + 1;
constexpr std::string_view announced_name = "ABANDONED HOSPITAL";
constexpr int unlock_price = 10;

constexpr vec2 arrow_offset{160, 0};
constexpr double grab_margin = 3;

constexpr double away_y = -88;
constexpr double away_speed = 8;
constexpr double away_fade = 0.1;

}  // namespace

const map_entry* select_map::shown_map() const { return entry < maps_number ? &maps.at(entry) : nullptr; }

// The order matters: the announced card has no map, and the test stops there before content_m is
// indexed.
bool select_map::is_open() const { return shown_map() && profile().content_m.at(entry); }

bool select_map::takes_input() const { return !paused() && in_place() && !one<menu_button_creator>().flashing(); }

void select_map::on_create() {
    sprite = spr_map_cards;
    frame_speed = 0;
    create<button_next>(position + arrow_offset);
    create<button_next>(position - arrow_offset);
}

void select_map::on_timer(int slot) {
    if (slot == offer) {
        offer_unlock();
    } else {
        turn(slot == turn_back ? -1 : 1);
    }
}

void select_map::turn(int way) {
    play_sound(game(), snd_shotgun_reload);
    if (can_change) entry = wrapped(entry + way, card_count);
}

void select_map::on_input() {
    // A grab is dropped as soon as input is barred, so the ring cannot be dragged on during a
    // pause or while the row is away.
    if (!takes_input()) return cards.let_go();
    const pointer_state finger = pointer();
    if (finger.pressed_in(box().grown(grab_margin))) cards.grab(finger.position);
    // A drag turns the entry at once, without the one-frame timer that turn_soon() uses.
    if (const int way = cards.grabbed() && finger.held ? cards.drag_to(finger.position) : 0) turn(way);
    if (!finger.released) return;
    // A press may land up to 3 outside the box and still grab the ring, but a choice needs the
    // release inside the box itself.
    if (cards.is_tap(finger.position) && box().contains(finger.position)) choose();
    cards.let_go();
}

void select_map::step() {
    make_way();
    cards.settle();
    if (unlock_.paid(game())) unlock_shown_map();
    if (game().console_pad().pressed(pad_button::a) && takes_input()) {
        choose();
        cards.let_go();
    }
}

void select_map::make_way() {
    const bool covered = menu_covered(game());
    // Covered, the row climbs by 8 a step until it is at -88 or above; uncovered, it comes down
    // until in_place() holds. Alpha changes by 0.1 with each of these steps, so equal numbers of
    // steps out and back restore it.
    if (covered ? position.y <= away_y : in_place()) return;
    position.y += covered ? -away_speed : away_speed;
    alpha += covered ? -away_fade : away_fade;
}

void select_map::choose() {
    // The timer puts the offer off to on_timer(), outside the handling of the tap or button.
    if (!is_open()) return arm(offer, 1);
    if (can_change) play_sound(game(), snd_shotgun);
    // Freezes the entry while the screen darkens, and keeps a second choice from repeating the
    // shot.
    can_change = false;
    fade_menu_music(game(), 0);
    one<select_map_darknes>().map = shown_map()->room;
}

void select_map::offer_unlock() {
    if (!shown_map()) {
        dialog_message(game(), "Coming soon...");
    } else if (!is_open()) {
        unlock_.offer(game(), unlock_price,
                      "Are you sure you want to unlock this map? (COST: 10)#You would have " +
                          points_left(game(), unlock_price) + "  VOK-Points left after purchase?",
                      "Not enought (10) VOK-Points!");
    }
}

void select_map::unlock_shown_map() {
    close_dialog(game());
    // Set in the profile, which is_open() reads, so the card opens at once, and in the save data
    // under the same entry number.
    profile().content_m.at(entry) = true;
    game().data().write("content", numbered("map", entry), 1);
    play_sound(game(), snd_buy);
}

void select_map::draw(canvas& canvas) {
    constexpr vec2 heading_place{240, 12};
    constexpr vec2 cup_offset{0, -96};
    text_outline(canvas, "CHOOSE YOUR LOCATION", heading_place,
                 {.font = font2, .alpha = alpha, .align = text_align::centre});
    draw_cards(canvas);
    draw_name(canvas);
    draw_notices(canvas);
    if (game().in_mode(game_mode::challenge)) {
        // The announced card has no result to look up, so it takes the empty cup level instead of
        // indexing cha.
        canvas.sprite(spr_pokaali, code_of(shown_map() ? profile().cha.at(entry) : cup_level::none),
                      position + cup_offset);
    }
}

void select_map::draw_cards(canvas& canvas) const {
    constexpr double far_gap = 180;
    constexpr double far_shrink = 1.5;
    const auto card = [&](int steps, double dx, double size, double opacity) {
        canvas.sprite(sprite, wrapped(entry + steps, card_count), position + vec2{dx, 0},
                      {.scale = uniform(size), .tint = steps == 0 ? colours::white : colours::grey, .alpha = opacity});
    };
    // Draws the two cards on one side, the farther first so that the nearer overlaps it. With a
    // half distance of 90 and a size of 1 they lie 180 and 360 from the middle; the farther is
    // drawn at 1 / 1.5, about 0.67, and at half opacity.
    const auto side = [&](int way, double half_distance, double size) {
        card(2 * way, way * (far_gap + 2 * half_distance), size / far_shrink, size / 2);
        card(way, way * 2 * half_distance, size, size);
    };
    // Both sides come before the middle card, which must lie on top.
    side(-1, cards.prev_x, cards.prev_scale);
    side(1, cards.next_x, cards.next_scale);
    card(0, 2 * cards.cur_x, cards.cur_scale, cards.cur_alpha);
}

void select_map::draw_name(canvas& canvas) const {
    constexpr vec2 name_offset{0, -75};
    constexpr double max_shake = 2;
    constexpr double shake_per_size = 25;
    // One random value drives offset, size and angle together: a shake of 2 moves the name by 2 on
    // both axes, scales it to 1 + 2 / 25 = 1.08 and tilts it by 2.
    const double shake = game().cosmetic_random().real(max_shake);
    text_outline(canvas, shown_map() ? shown_map()->name : announced_name, position + name_offset + uniform(shake),
                 {.font = font_mapname,
                  .alpha = alpha,
                  .align = text_align::centre,
                  .scale = uniform(1 + shake / shake_per_size),
                  .angle = shake});
}

void select_map::draw_notices(canvas& canvas) const {
    constexpr double lift = 4;
    constexpr vec2 glyph_offset{-56, 64};
    constexpr vec2 select_offset{-48, 51};
    if (!is_open()) {
        // The text is raised by as much as its shadow drops, so the shadow lies at the card's own
        // position.
        text_outline(canvas, shown_map() ? "UNLOCK#(10 VOK-P)" : "COMING SOON...", position - vec2{0, lift},
                     {.font = font_mapname, .alpha = alpha, .align = text_align::centre, .shadow = {0, lift}});
    }
    if (on(platform_kind::console)) {
        draw_pad_glyph(canvas, pad_glyph::a, position + glyph_offset, {.alpha = alpha});
        text_outline(canvas, "  SELECT", position + select_offset,
                     {.font = font_mapname, .ink = colours::black, .alpha = alpha, .edge = colours::white});
    }
}

}  // namespace gravewick
