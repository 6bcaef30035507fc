/*
 * A fridge sells a random roll: its draw offers the sale, open_for notes the buyer and starts the
 * door, and the end of that animation decides what comes out. Two timers then hold the door open
 * and close it, and only the last one frees the fridge for another buyer. Standing spots are
 * fridge_place objects: moving uses one up, and vanish puts a new one where the fridge stood. The
 * free fridge at the end shares the weapon list and the handing out, but takes no buyer and
 * removes itself after one gun.
 */
#include "play/sources/fridge.h"

#include <array>
#include <optional>
#include <vector>

#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/awards/awards.h"
#include "frame/dialogs/message.h"
#include "play/effects/prize.h"
#include "play/player/player.h"
#include "play/projectiles/meat_bait.h"
#include "play/weapons/ally_gun.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr int cost = 300;
constexpr int closed_frame = 1;
constexpr int open_frame = 5;
constexpr double opening_speed = 0.3;
constexpr double closing_speed = -0.5;
constexpr int placing_delay = 2;
constexpr int open_frames = 50;
constexpr int closing_frames = 5;
constexpr double pop_step = 0.2;
constexpr double bait_speed = 10;
constexpr double grip_per_round = 20;
// Repeats weight the pick: 10 and 20 hold two of the five entries each, 30 only one.
constexpr std::array prize_money{10, 10, 20, 20, 30};
constexpr int trophy_count = 3;  ///< Baits in a row, or prizes in one match.

/// Each comes with a full magazine and a full reserve.
struct shelf {
    weapon_id weapon;
    // Empty when the weapon needs no unlocking.
    std::optional<shop_weapon> needs{};
};

// The six rows without a condition are on offer whenever the player does not carry that gun, which
// is what keeps the list from running empty for accessory_fridge, which always picks from it.
constexpr std::array<shelf, 13> shelves{{
    {weapon_id::grenade_launcher},
    {weapon_id::flamethrower},
    {weapon_id::auto_shotgun},
    {weapon_id::rpk},
    {weapon_id::aug},
    {weapon_id::db_shotgun},
    {weapon_id::bgv33, shop_weapon::bg},
    {weapon_id::awp, shop_weapon::awp},
    {weapon_id::crossbow, shop_weapon::crossbow},
    {weapon_id::p90, shop_weapon::p90},
    {weapon_id::gigagirlgannon, shop_weapon::gungirl},
    {weapon_id::rpg, shop_weapon::rpg},
    {weapon_id::dom, shop_weapon::dom},
}};

struct companion_gift {
    weapon_id weapon;
    // Copied into the fridge's own rank when this gift is given.
    int goodnes;
};
constexpr std::array<companion_gift, 3> companion_gifts{
    {{weapon_id::grenade_launcher, 20}, {weapon_id::auto_shotgun, 16}, {weapon_id::rpk, 13}}};
// One companion roll in 16 moves the fridge and gives no gun.
constexpr int companion_vanish_odds = 16;

/// Those that are unlocked and that the player does not hold in any form.
std::vector<weapon_id> weapons_on_offer(game& game) {
    std::vector<weapon_id> found;
    for (const shelf& each : shelves) {
        const bool locked = each.needs && !is_unlocked(game, *each.needs);
        if (!locked && !game.one<handgun>().carries(each.weapon)) found.push_back(each.weapon);
    }
    return found;
}

void hand_out(game& game, weapon_id weapon) {
    game.one<handgun>().receive_loaded(weapon, row_of(weapon).ammo.refill);
    play_sound(game, snd_shotgun_reload);
}

}  // namespace

fridge_place::fridge_place() {
    depth = depths::furniture;
    // A place stays unseen until vanish sets its alpha to 1.
    alpha = 0;
}

void fridge_place::draw(canvas& canvas) {
    canvas.sprite(spr_fridge, closed_frame, position, {.alpha = alpha});
    // Lowered after drawing, so a fridge that has just left shows at 1, 0.8, 0.6, 0.4 and 0.2
    // before it is gone.
    alpha = approach(alpha, 0, pop_step);
}

void fridge::on_create() {
    sprite = spr_fridge;
    body = spr_fridge.mask;
    frame = closed_frame;
    frame_speed = 0;
    depth = depths::furniture;
    visible = false;
    arm(find_place, placing_delay);
}

void fridge::on_timer(int slot) {
    if (slot == find_place) {
        const vec2 room = game().room()->size;
        // The random point is only where nearest and furthest measure from, so that the first
        // place varies. With no place in the room the fridge goes back to its start instead of
        // staying at that point.
        position = {random().real(room.x), random().real(room.y)};
        if (!move_to_another_place()) place_at(start);
        visible = true;
    } else if (slot == start_closing) {
        // The negative speed plays the door backwards: five frames at 0.5 bring it from frame 5 to
        // 2.5, and the closed timer then sets the closed frame outright.
        frame_speed = closing_speed;
        arm(closed, closing_frames);
    } else {
        frame = closed_frame;
        frame_speed = 0;
        buyer = buyer_kind::nobody;
    }
}

bool fridge::move_to_another_place() {
    // The spot under the fridge has no fridge_place object, so neither choice can return it.
    fridge_place* place = random().one_in(2) ? nearest<fridge_place>() : furthest<fridge_place>();
    if (!place) return false;
    place_at(place->position);
    place->remove();
    // The fridge's draw raises both by 0.2 a time, so it grows in at the new place over five
    // draws.
    scale.y = alpha = 0;
    return true;
}

void fridge::vanish() {
    // Kept first, because the move overwrites position. The place left behind is created only
    // after the move, or the nearest place could be the very spot the fridge is leaving.
    const vec2 left_behind = position;
    if (!move_to_another_place()) return;
    create<fridge_place>(left_behind).alpha = 1;
    play_sound(game(), snd_vanish);
}

void fridge::open_for(buyer_kind who) {
    // The buyer stays set through opening, the open wait and closing, so a second request in that
    // time is dropped.
    if (buyer != buyer_kind::nobody) return;
    buyer = who;
    frame_speed = opening_speed;
    play_sound(game(), snd_buy);
}

void fridge::on_animation_end() {
    random().reseed();
    if (buyer == buyer_kind::player) {
        roll_for_player();
    } else {
        roll_for_companion();
    }
    // Stopping on the open frame keeps the animation from ending again, which would roll a second
    // time for the same buyer.
    frame = open_frame;
    frame_speed = 0;
    arm(start_closing, open_frames);
}

/// The bait, the prize and each weapon on offer are equally likely.
void fridge::roll_for_player() {
    const std::vector<weapon_id> weapons = weapons_on_offer(game());
    const int bait = static_cast<int>(weapons.size());
    // Numbers below the weapon count are guns, the next is the bait and the last the prize. With
    // six weapons, 0 to 5 are guns, 6 is the bait and 7 the prize, one chance in eight each.
    const int outcome = random().whole(0, bait + 1);
    // Counted before the outcome is carried out, since throw_out_bait reads it. A gun or a prize
    // sets it back to 0; companion rolls leave it alone.
    strike = outcome == bait ? strike + 1 : 0;
    play_vibration(game(), haptic::pulse);
    if (outcome < bait) {
        hand_out(game(), weapons[outcome]);
    } else if (outcome == bait) {
        throw_out_bait();
    } else {
        give_prize();
    }
}

void fridge::throw_out_bait() {
    signals().announce_gun("MEAT");
    const double way = random().real(180);
    create<meat_bait>(position).launch(way, bait_speed);
    if (strike >= trophy_count) award_trophy(game(), trophy_id::meaty_strike);
}

void fridge::give_prize() {
    const prize_icon won = random().one_of({prize_icon::money, prize_icon::health, prize_icon::grip});
    if (won == prize_icon::money) match().money += random().pick(prize_money);
    if (won == prize_icon::health) one<player>().health.heal();
    // Grows with the level: at level 5 it adds 100.
    if (won == prize_icon::grip) match().add_grip(match().level * grip_per_round);
    // Created before vanish, which changes position; the icon belongs where the fridge was opened.
    create<prize>(position, won);
    vanish();
    // Counts prizes, not moves: it rises even if there was no other place to go, and a companion's
    // roll that moves the fridge does not count.
    if (++disappear >= trophy_count) award_trophy(game(), trophy_id::hide_and_seek);
}

// Without a companion's gun in the room nothing is given, but the sound plays and the door still
// goes through its cycle.
void fridge::roll_for_companion() {
    auto* receiver = nearest<ally_gun>();
    if (random().one_in(companion_vanish_odds)) {
        vanish();
    } else if (receiver) {
        const companion_gift& gift = random().pick(companion_gifts);
        goodnes = gift.goodnes;
        receiver->arm_with(gift.weapon);
    }
    play_sound(game(), snd_shotgun_reload);
}

/// A bait at its foot that can still be picked up has the use prompt to itself, or reaching for it would buy a roll.
bool fridge::blocked_by_bait() const { return meets<meat_bait>() && !nearest<meat_bait>()->taken; }

void fridge::draw(canvas& canvas) {
    scale.y = alpha = approach(alpha, 1, pop_step);
    game_object::draw(canvas);
    // The order matters: the sale is not even offered while the fridge is busy or a bait has the
    // prompt.
    if (buyer == buyer_kind::nobody && !blocked_by_bait() && offer_for_sale(game(), *this, cost)) {
        open_for(buyer_kind::player);
    }
}

accessory_fridge::accessory_fridge() {
    sprite = spr_fridge;
    frame = closed_frame;
    // The step overwrites this with 1 unless the game is paused, so the door opens without a
    // buyer.
    frame_speed = 0;
    depth = depths::accessory_fridge;
}

void accessory_fridge::on_animation_end() {
    std::vector<weapon_id> weapons = weapons_on_offer(game());
    // The D.O.M. is never given away here, even when it is unlocked.
    std::erase(weapons, weapon_id::dom);
    hand_out(game(), random().pick(weapons));
    remove();
}

void accessory_fridge::draw(canvas& canvas) {
    constexpr vec2 below_centre{0, 32};
    constexpr double size = 3;
    // Drawn relative to the view and not to position, so it stays in the middle of the screen
    // wherever the camera goes.
    canvas.sprite(sprite, frame, view().centre() + below_centre, {.scale = uniform(size)});
}

}  // namespace gravewick
