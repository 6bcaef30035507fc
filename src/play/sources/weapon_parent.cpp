/*
 * A wall gun shows its offer while the player touches it, takes the money and hands the gun over
 * loaded. The sold_out timer is its only state: while it runs, the gun fades out and cannot be
 * bought.
 */
#include "play/sources/weapon_parent.h"

#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr double glint_speed = 0.5;
constexpr double fade_step = 0.2;

}  // namespace

void weapon_parent::on_create() {
    sprite = offer.picture;
    depth = depths::furniture;
}

void weapon_parent::step() {
    frame_speed = paused() ? 0 : glint_speed;
    if (!paused()) alpha = approach(alpha, armed(sold_out) ? 0 : 1, fade_step);
    visible = alpha > 0;
    const bool collision = meets<player>();
    if (armed(sold_out) || !collision) return;

    const bool has_the_saw = offer.weapon == weapon_id::chainsaw && one<handgun>().carries(offer.weapon);
    if (has_the_saw) return;
    // For the Uzi this gives "120$#Click to buy".
    const std::string hint = std::to_string(offer.cost).append(offer.after_price);
    // Money is spent only after the use check succeeds, and the gun is handed over only if the
    // spending does.
    if (check_use(game(), *this, hint) && match().spend(offer.cost)) sell();
}

void weapon_parent::sell() {
    one<handgun>().receive_loaded(offer.weapon, offer.reserve);
    play_vibration(game(), haptic::pulse);
    play_sound(game(), snd_buy);
    arm(sold_out, offer.hidden_frames);
}

}  // namespace gravewick
