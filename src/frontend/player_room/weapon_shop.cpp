/*
 * Joins the shared shop panel to a `purchase`. `choose` either explains that the weapon is already
 * unlocked or puts the question; `sell`, called each frame, waits for the payment and then
 * unlocks. The number of the entry on show is also the weapon's value, so the table's rows must
 * stay in the order of `shop_weapon`.
 */
#include "frontend/player_room/weapon_shop.h"

#include "baked/player_room.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

constexpr colour premium_orange = colour::rgb(0xffa040);

/// By `shop_weapon`.
constexpr std::array<ware, 7> weapons{{
    {"AWP", 16,
     "AWP, THE sniper.#This very manly mans#best friend slices two#zombies with a single bullet,#and does pretty bad "
     "damage."},
    {"Crossbow", 14,
     "You know why it is called crossbow?#Because it's shaped like a#cross, and it's a bow!#Really powerful "
     "single-shot weapon."},
    {"P90", 12,
     "How could you possibly shoot any#faster? Just watch your ammo, while#slaughtering zombies around you!"},
    {"GiGaGirlGannon", 35, "Nope.#Not related to MegaManCannon#in any way."},
    {"BGv33", 25,
     "This is not a toy, even if it looks like one.#Use it wisely, and#your surroundings will "
     "just#explode...#BLOODBATH! YEAH!"},
    {"RPG", 30, "Like the Grenade Launcher, but#easier to aim with."},
    {"D.O.M.", 100,
     "It came from Mars, well, what is left of it.#No-one really knows what it does,#but it looks pretty "
     "deadly.#*PREMIUM WEAPON*",
     premium_orange},
}};

}  // namespace

weapon_shop::weapon_shop() : ware_shop(room_tab::weaponry, spr_shop_weapons, weapons) {}

void weapon_shop::choose() {
    if (is_unlocked(game(), weapon())) {
        // `msg` is a view, so it needs text that outlives this call, as a literal does.
        msg = "Weapon unlocked!#You can now get this#weapon from the fridge!";
        return;
    }
    const int price = on_show().price;
    // The question is built even for a balance that is too low: 10 points and a price of 16 would
    // give -6, but `offer` then shows the refusal instead.
    purchase_.offer(game(), price,
                    "Are you sure you want to buy this weapon?#You would have#" + points_left(game(), price) +
                        " VOK-Points left after purchase?");
}

void weapon_shop::sell() {
    // True in a single frame of each sale, so the unlocking and the till's sound happen once.
    if (!purchase_.paid(game())) return;
    unlock(game(), weapon());
    ring_up(game());
}

void weapon_shop::draw(canvas& canvas) { draw_ware(canvas, is_unlocked(game(), weapon())); }

}  // namespace gravewick
