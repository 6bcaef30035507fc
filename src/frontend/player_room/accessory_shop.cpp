/*
 * Lists the accessories with their prices and sells them by the piece through an amount picker.
 * `choose` opens the picker by setting `ask`, or leaves a message when the stock is full. `sell`
 * then runs the dialog for as long as `ask` holds, and on a purchase takes the points before it
 * raises the stock.
 */
#include "frontend/player_room/accessory_shop.h"

#include "baked/player_room.h"
#include "frame/dialogs/dialogs.h"
#include "frame/profile/profile.h"
#include "frontend/purchase.h"

namespace gravewick {
namespace {

/// By `accessory_id`.
constexpr std::array<ware, 10> accessories{{
    {"Dual wield pistols", 2, "God gave you two hands.#Why not use them both?"},
    {"Rotten meat", 2,
     "Zombies love meat, and stop hunting#you whenever there is a free bait available.#WARNING: This is actually an "
     "explosive."},
    {"Molotov Cocktails", 2,
     "Why not to LIGHTEN UP your little#party with zombies? After this drink,#they are surely going to be ON "
     "FIRE!#NOTE!# This replaces your normal grenades!"},
    {"LVL 1 Turret", 2, "Automatic turret.#-Low range#-Low shooting speed#-Low amount of ammunition"},
    {"LVL 2 Turret", 3, "Automatic turret.#-Medium range#-Medium shooting speed#-Medium amount of ammunition"},
    {"LVL 3 Turret", 4, "Automatic turret.#-Long range#-Good shooting speed#-Huge amount of ammunition"},
    {"LVL 4 Turret", 5, "This baby shoots frigging rockets!#What else you want to know??"},
    {"Barricade", 1, "Protect your privacy with these!"},
    {"Land Mines", 1,
     "Even if you put them in#a visible place, zombies#seem to be stupid enough#to step on them anyways."},
    {"Fridge..nator?", 2,
     "..And wait, there's more!#With the FRIDGENATOR you will start#your slaightering journey with#RANDOM WEAPON!"},
}};

}  // namespace

accessory_shop::accessory_shop() : ware_shop(room_tab::accessories, spr_shop_accessories, accessories) {}

void accessory_shop::choose() {
    ask = stock_of(game(), item()) < max_stock;
    // Starts from nothing, so the amount of an earlier purchase does not show in the new picker's
    // sums.
    buy_amount = 0;
    if (!ask) msg = "You can't carry any more of these";
}

void accessory_shop::sell() {
    if (!ask) return;
    const int stock = stock_of(game(), item());
    // The limit is the room left under `max_stock`. The text still uses the amount from the
    // previous call, since `buy_amount` is read back only below.
    const dialog_answer answer = dialog_amount(game(), picker_text(), max_stock - stock);
    // No answer yet keeps the picker open for the next call; any answer closes it.
    ask = answer == dialog_answer::none;
    buy_amount = game().dialog.amount;
    // Three LVL 3 Turrets at 4 points cost 12. If the payment fails, the stock stays as it was.
    if (answer == dialog_answer::first && pay_vok_points(game(), on_show().price * buy_amount)) {
        set_stock(game(), item(), stock + buy_amount);
        if (buy_amount > 0) ring_up(game());
    }
}

std::string accessory_shop::picker_text() const {
    const ware& shown = on_show();
    return std::string(shown.name) + " ( " + std::to_string(shown.price) + " VOK-P )#You would have " +
           points_left(game(), shown.price * buy_amount) + " VOK-Points left after purchase.";
}

void accessory_shop::draw(canvas& canvas) {
    const int stock = stock_of(game(), item());
    draw_ware(canvas, stock > 0, stock);
}

}  // namespace gravewick
