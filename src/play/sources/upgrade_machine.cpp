/*
 * The machine offers one upgrade for the gun in hand each time it is drawn, and on a sale changes
 * that gun through handgun and fills the reserves. It keeps no state of its own: whether a gun is
 * already upgraded is read from the hands.
 */
#include "play/sources/upgrade_machine.h"

#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr int cost = 1500;
constexpr double hum_speed = 0.3;
constexpr int first_bgv23_magazine = 10;

// The chainsaw's upgrade is kept with the blades and not in the gun, so it is asked for
// separately. The BGv23 is itself the result of an upgrade.
bool can_be_upgraded(const handgun& hands) {
    if (hands.katana_in_use() || hands.weapon.upgraded) return false;
    return hands.weapon.id == weapon_id::chainsaw ? !hands.blades.saw_upgraded() : hands.weapon.id != weapon_id::bgv23;
}

/// Only the BGv33 becomes another gun; any other goes on with what it was doing, a reload too.
void upgrade(handgun& hands) {
    switch (hands.weapon.id) {
        case weapon_id::bgv33:
            // Set here because max_ammo fills reserves and leaves this magazine alone.
            hands.ammo.bul(weapon_id::bgv23) = first_bgv23_magazine;
            hands.replace_held_gun({weapon_id::bgv23});
            break;
        case weapon_id::chainsaw:
            hands.blades.upgrade_saw();
            hands.show_gun();
            break;
        default: hands.upgrade_held_gun(); break;
    }
    hands.max_ammo();
}

}  // namespace

upgrade_machine::upgrade_machine() {
    sprite = spr_upgrade_machine;
    frame_speed = hum_speed;
    depth = depths::furniture;
}

void upgrade_machine::draw(canvas& canvas) {
    game_object::draw(canvas);
    auto& hands = one<handgun>();
    if (!can_be_upgraded(hands) || !offer_for_sale(game(), *this, cost)) return;
    upgrade(hands);
    play_sound(game(), snd_buy);
}

}  // namespace gravewick
