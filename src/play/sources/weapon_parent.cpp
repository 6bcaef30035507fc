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
    if (armed(sold_out) || !meets<player>()) return;

    const bool one_is_enough = offer.weapon == weapon_id::chainsaw && one<handgun>().carries(offer.weapon);
    if (one_is_enough) return;
    const std::string hint = std::to_string(offer.cost).append(offer.after_price);
    if (check_use(game(), *this, hint) && match().spend(offer.cost)) sell();
}

void weapon_parent::sell() {
    auto& hands = one<handgun>();
    hands.receive(offer.weapon);
    hands.ammo.bul(offer.weapon) = row_of(offer.weapon).ammo.size;
    hands.ammo.clip(offer.weapon) = offer.reserve;
    play_vibration(game(), haptic::pulse);
    play_sound(game(), snd_buy);
    arm(sold_out, offer.hidden_frames);
}

}  // namespace gravewick
