/*
 * Chooses the next thing worth walking to, by asking a fixed series of questions and taking the
 * first that finds an answer. Rescue and nearby powerups come first, then weapons, the hunt,
 * savings, and last whatever lies about. The questions share one prospects object, which measures
 * walks from a single place and keeps the results for the length of one choice. Nothing is bought
 * here: an errand merely names the thing, its price and the slot to hold.
 */
#include "drive/headless/autoplay/errands.h"

#include <array>

#include "drive/headless/autoplay/tactics.h"
#include "play/player/player.h"
#include "play/sources/fridge.h"
#include "play/sources/upgrade_machine.h"
#include "play/sources/weapon_parent.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/objects/mobile_phone.h"
#include "world/objects/spaceshot.h"
#include "world/waves/door.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr int fridge_price = 300;
constexpr int upgrade_price = 1500;
constexpr int rounds_between_fridges = 6;
constexpr int ammunition_money = 200;  ///< Kept back from doors and luxuries.
constexpr int ample_rounds = 60;
constexpr double short_walk = 150;  ///< In frames; what lies about does not wait for long.

/// Best first.
constexpr std::array wall_guns{weapon_id::ak47, weapon_id::famas,   weapon_id::uzi,
                               weapon_id::mp5,  weapon_id::shotgun, weapon_id::rifle};

/// What can be had from where he stands. Each question gives the nearest answer.
class prospects {
public:
    prospects(game& game, const route_map& map, int here) : game_(game), map_(map), here_(here) {}

    // Finds the accepted thing with the shortest walk, over all places beside it. The limit
    // shrinks with each find, so a later one must be strictly nearer, and on a tie the first
    // stays. With the default limit, things that cannot be reached drop out because their length
    // is not below unreachable.
    template <class T, class Accept>
    std::optional<errand> nearest(errand wanted, double longest, const Accept& accept) {
        if (wanted.price > game_.match.money) return std::nullopt;
        for (T& each : game_.all<T>()) {
            if (!accept(each)) continue;
            for (const int place : map_.places_beside(each.box())) {
                const double length = lengths(wanted.price)[place];
                if (length >= longest) continue;
                longest = length;
                wanted.thing = each;
            }
        }
        return wanted.thing ? std::optional(wanted) : std::nullopt;
    }
    template <class T>
    std::optional<errand> nearest(const errand& wanted = {}, double longest = route_map::unreachable) {
        return nearest<T>(wanted, longest, [](const T&) { return true; });
    }

    std::optional<errand> wall_weapon(weapon_id id, weapon_slot slot) {
        // The result of the search is used unchecked, so the weapon asked for must be in
        // wall_offers.
        const int price = std::ranges::find(wall_offers, id, &wall_offer::weapon)->cost;
        return nearest<weapon_parent>({.price = price, .uses = true, .holding = slot}, route_map::unreachable,
                                      [id](const weapon_parent& each) { return each.offer.weapon == id; });
    }

private:
    const route_map::distances& lengths(int price) {
        // The distances depend on the price, since money set aside for the purchase cannot be
        // spent on the way. Questions with the same price share one calculation, and the map of
        // results keeps references to them valid as others are added.
        const auto [known, is_new] = lengths_by_price_.try_emplace(price);
        if (is_new) known->second = map_.from(here_, {.money = game_.match.money - price});
        return known->second;
    }

    game& game_;
    const route_map& map_;
    int here_;
    std::map<int, route_map::distances> lengths_by_price_;
};

std::optional<errand> rescue_or_pick_up(prospects& around) {
    const auto is_down = [](const ally_parent& ally) { return !ally.is_up(); };
    if (auto found = around.nearest<ally_parent>({.uses = true}, route_map::unreachable, is_down)) return found;
    return around.nearest<pickup_powerup>({}, short_walk);
}

/// The second slot is for the best gun to be had, and the first for the chainsaw, which never runs dry.
std::optional<errand> arm_himself(prospects& around, const handgun& hands) {
    // The test for an empty slot comes first, so that rounds and table rows are looked up for a
    // real gun only.
    const bool runs_low = hands.slot2.empty() || rounds_for(hands, hands.slot2) < row_of(hands.slot2.id).ammo.size;
    if (!hands.slot2.empty() && !hands.carries(weapon_id::chainsaw)) {
        if (auto found = around.wall_weapon(weapon_id::chainsaw, weapon_slot::first)) return found;
    }
    const bool has_a_treasure = hands.slot2.upgraded || std::ranges::count(wall_guns, hands.slot2.id) == 0;
    for (const weapon_id id : wall_guns) {
        // With enough rounds, he looks only at guns better than his own: holding an mp5, he tries
        // ak47, famas and uzi, then stops. A treasure stops the search at once. When rounds run
        // low the whole list is open, his own gun included.
        if (!runs_low && (has_a_treasure || id == hands.slot2.id)) break;
        if (auto found = around.wall_weapon(id, weapon_slot::second)) return found;
    }
    return std::nullopt;
}

std::optional<errand> spend_savings(prospects& around, game& game, bool fancies_fridge) {
    const auto& hands = game.one<handgun>();
    if (hands.slot2.empty()) return std::nullopt;
    const auto luxury = [](int price) { return errand{.price = price, .uses = true, .holding = weapon_slot::second}; };
    // With 1600 in hand and 40 rounds left, savings are 1400: too little for an upgrade at 1500,
    // but enough for the fridge. With 60 rounds, nothing is kept back and the upgrade is within
    // reach.
    const double savings = game.match.money - (rounds_for(hands, hands.slot2) < ample_rounds ? ammunition_money : 0);

    if (savings >= upgrade_price && !hands.slot2.upgraded && hands.slot2.has_upgraded_form()) {
        if (auto found = around.nearest<upgrade_machine>(luxury(upgrade_price))) return found;
    }
    if (savings >= fridge_price && fancies_fridge && !hands.slot2.upgraded) {
        if (auto found = around.nearest<fridge>(luxury(fridge_price))) return found;
    }
    if (savings < game.match.door_cost) return std::nullopt;
    return around.nearest<door>({.price = game.match.door_cost, .uses = true});
}

std::optional<errand> look_around(prospects& around, game& game) {
    if (auto found = around.nearest<spaceshot_activate>({.uses = true})) return found;
    const auto untaken = [](const mobile_phone& phone) { return phone.position == phone.start; };
    if (auto found = around.nearest<mobile_phone>({}, short_walk, untaken)) return found;
    const auto lies_about = [&](const money_drop& drop) {
        // Drops inside the view are passed over, as are those whose scale has moved away from 1.
        return drop.scale.x == 1 && !game.view().contains(drop.position);
    };
    return around.nearest<money_drop>({}, short_walk, lies_about);
}

}  // namespace

std::optional<errand> errand_list::choose(game& game, const route_map& map, int here, bool hunts) const {
    prospects around(game, map, here);
    if (auto found = rescue_or_pick_up(around)) return found;
    if (auto found = arm_himself(around, game.one<handgun>())) return found;
    // Hunting ranks below arming himself, so he does not set out after zombies while a weapon he
    // wants can be had.
    if (auto found = hunts ? around.nearest<zombie_parent>() : std::nullopt) return found;
    if (auto found = spend_savings(around, game, game.match.level >= next_fridge_round_)) return found;
    return look_around(around, game);
}

void errand_list::note_done(game& game, const errand& done) {
    // A fridge used in round 5 is not wanted again before round 11. Other errands leave no trace
    // here.
    if (done.thing && done.thing->as<fridge>()) next_fridge_round_ = game.match.level + rounds_between_fridges;
}

}  // namespace drive
