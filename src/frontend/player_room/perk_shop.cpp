/*
 * Sells perks from a carousel and switches the owned ones on. A tap or the gamepad leads to
 * choose, which activates an owned perk at once and otherwise opens a purchase question. The sale
 * is completed in update, which waits for the payment, marks the perk as owned, stores it and
 * activates it. The carousel's current entry is the index for the price, the ownership flag and
 * the perk id alike.
 */
#include "frontend/player_room/perk_shop.h"

#include "baked/fonts.h"
#include "baked/player_room.h"
#include "baked/sounds.h"
#include "frame/feedback.h"

namespace gravewick {
namespace {

/// By `perk_id`.
constexpr std::array<ware, 10> perks{{
    {"Nothing!", 0, "Simple, no perk."},
    {"More IS better!", 6, "Instead of having 2#grenades in the start,#you will have 4!"},
    {"Headshot!", 10, "Deliver extra damage#from every headshot!"},
    {"Grenade juggernaut!", 10, "Get half of the#normal damage from#ANY explosives!"},
    {"Last punch!", 19, "Last Punch- revenges your#death and cleans the#current round!"},
    {"Golden bullets!", 16,
     "Golden bullets go straight#through the first zombie#it hits, and then act's like #a normal bullet."},
    {"Cat has 9 lives?", 20, "When down, you will#be automatically revived"},
    {"Desert eagle!", 15, "Instead of the normal#pistol, you get#DesertEagle!"},
    {"Steroids!", 13, "slay the zombies only#using your katana and#unbelievable stength!"},
    {"XPL-Bullets!", 45,
     "With every headshot, your#bullet insert's an xplosive#to your enemys head#causing it to xplode#after a couple "
     "of#seconds!"},
}};

// Relative to the panel's position, and moved vertically by twice the carousel's motion before a
// tap is tested.
constexpr rect tap_zone{-view_size.x, 0, 35, 40};
constexpr int delay_frames = 2;
constexpr double glow_width = 4;

// A price of 0 adds nothing; a price of 6 appends "#(6 VOK-Points)".
std::string priced_description(const ware& perk) {
    const std::string text(perk.description);
    return perk.price == 0 ? text : text + "#(" + std::to_string(perk.price) + " VOK-Points)";
}

}  // namespace

perk_shop::perk_shop() : carousel_panel(room_tab::perks, spr_perkss, perks.size()) {}

void perk_shop::on_create() { entries_.entry = code_of(profile().perk_selected); }

// If a dialog has opened since the button was pressed, the choice is dropped, not postponed.
void perk_shop::on_timer(int slot) {
    if (slot == choose_by_pad && !paused()) choose();
}

void perk_shop::on_tap(vec2 point) {
    if (!tap_zone.moved(position + vec2{0, 2 * entries_.motion.cur_x}).encloses(point)) return;
    play_sound(game(), snd_shotgun);
    // For two frames after a purchase a tap on an owned perk makes the sound but chooses nothing.
    // A perk that is not owned can still be offered.
    const bool canchoose = !armed(rest_after_purchase);
    if (canchoose || !owned()) choose();
}

void perk_shop::read_pad(const gamepad& pad) {
    carousel_panel::read_pad(pad);
    // The choice falls on the entry that is current when the timer fires, not on the one shown at
    // the press.
    if (pad.pressed(pad_button::a)) arm(choose_by_pad, delay_frames);
}

void perk_shop::choose() {
    if (owned()) return activate();
    const int price = perks.at(entries_.entry).price;
    purchase_.offer(game(), price,
                    "Are you sure you#want to buy this perk?#You would have:" + points_left(game(), price) +
                        "#VOK-Points left after purchase?");
    // At once, so that nothing can turn the carousel between this timer and the question.
    update();
}

void perk_shop::activate() {
    profile().perk_selected = perk();
    game().data().write("rank", "selected_perk", code_of(perk()));
}

// Runs in every frame step and once more from choose, so it must do nothing until the payment is
// reported.
void perk_shop::update() {
    if (!purchase_.paid(game())) return;
    // The sale is booked on the current entry, so the carousel must not turn between the offer and
    // this line.
    profile().perk.at(entries_.entry) = true;
    // Starts at 1 because entry 0 is the free "Nothing!", which owned() accepts without a flag.
    // The keys written are "1" to "9".
    for (std::size_t id = 1; id < perks.size(); ++id) {
        game().data().write("perks", std::to_string(id), profile().perk.at(id));
    }
    activate();
    ring_up(game());
    arm(rest_after_purchase, delay_frames);
}

void perk_shop::draw(canvas& canvas) {
    const ware& shown = perks.at(entries_.entry);
    const bool active = game().has_perk(perk());
    const vec2 line = draw_card(canvas, card::perk);

    entries_.draw_neighbours(canvas, position);
    // The glow has to be drawn before the current picture to lie behind it; the lock and spr_thick
    // follow so that they lie on top.
    if (active) entries_.draw_glow(canvas, position, glow_width);
    entries_.draw_current(canvas, position);
    if (!owned()) canvas.sprite(spr_perkss, lock_frame, entries_.current_place(position), entries_.current_style());
    if (active) canvas.sprite(spr_thick, 0, position + vec2{0, entries_.motion.cur_x});

    draw_line(canvas, shown.name, line, font2, shown.heading, {2, 2});
    draw_description(canvas, priced_description(shown), line + vec2{0, font2.line_height});
}

}  // namespace gravewick
