/*
 * Runs the grenade throw as a sequence on the hands' animation, and spends rotten meat from the
 * match and the profile's stock. wind_up() shows the grenade and remembers the sprite it replaced,
 * release() fixes the direction and starts the play, and on_play_end() launches the grenade,
 * counts it and puts the old sprite back. The bait needs no play and leaves at once.
 */
#include "play/weapons/throwing.h"

#include "baked/guns.h"
#include "frame/profile/profile.h"
#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/meat_bait.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr int usual_grenades = 2;
constexpr double throw_play_speed = 0.5;
constexpr double throw_speed = 12;

}  // namespace

void throwing::stock_up() {
    refill_grenades();
    game& game = hands_.game();
    // Both counts start equal, as no bait has been found yet. In a challenge they are left
    // untouched, so the profile's stock isn't brought in.
    if (!game.in_mode(game_mode::challenge)) meat_peace = item_meats = stock_of(game, accessory_id::rotten_meat);
}

void throwing::refill_grenades() {
    // Sets the count rather than adding to it: 2 grenades, or 4 with the perk, however many were
    // left.
    grenades = hands_.game().has_perk(perk_id::more_is_better) ? 2 * usual_grenades : usual_grenades;
}

bool throwing::shows() const { return hands_.sprite == spr_throw_grenade; }

bool throwing::wind_up() {
    if (grenades <= 0 || hands_.playing()) return false;
    // The sprite is saved only on the first call. A repeated call would otherwise save the grenade
    // sprite itself, and the gun's picture would be lost after the throw.
    if (!shows()) last_sprite = std::exchange(hands_.sprite, spr_throw_grenade);
    return true;
}

void throwing::release() {
    if (!shows() || hands_.playing() || hands_.frame != 0) return;
    // The aim is kept from this moment, so turning during the play doesn't bend the throw. The
    // speed set next makes playing() true, which turns away a second release.
    grenade_direction = hands_.angle;
    hands_.frame_speed = throw_play_speed;
}

void throwing::on_play_end(sprite_id ended) {
    if (ended != spr_throw_grenade) return;
    hands_.game().create<grenade>(hands_.position, hands_.owner().molo).launch(grenade_direction, throw_speed);
    grenades = std::max(0, grenades - 1);  // A quick save may have been loaded since the wind-up.
    hands_.sprite = last_sprite;
    hands_.stop();
}

void throwing::throw_bait() {
    if (meat_peace == 0) return;
    game& game = hands_.game();
    game.create<meat_bait>(hands_.owner().position).taken = true;
    // Baits found in the match go first: the stock pays only once it covers all that are left in hand.
    if (item_meats > 0 && stock_of(game, accessory_id::rotten_meat) >= meat_peace) {
        take_from_stock(game, accessory_id::rotten_meat);
        --item_meats;
    }
    // Counted down only after the test above; done earlier, the stock would begin to pay one throw
    // too soon.
    --meat_peace;
}

}  // namespace gravewick
