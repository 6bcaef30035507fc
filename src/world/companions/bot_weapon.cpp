/*
 * Aims and fires a companion's gun at the enemy set by its owner, and reloads it through a timer
 * when empty.
 */
#include "world/companions/bot_weapon.h"

#include "baked/sounds.h"
#include "play/aiming.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {

void bot_weapon::on_timer(int /*slot*/) {
    if (cur_w_bul() == 0) start_reload();
}

void bot_weapon::step() {
    hold_during_pause();
    work_the_pump(pump_frame, snd_pump);
    if (paused()) return;
    if (cur_w_bul() == 0) arm(reload, 1);

    const bool facing_right = scale.y > 0;
    if (!shoot || !enemy) {
        angle = facing_right ? 0 : 180;
        return;
    }
    const double wanted = direction_to(position, enemy->position);
    angle = kept_in_front(wanted, facing_right);
    // The angles differ when the enemy lies outside what the gun can reach on this side.
    if (visible && angle == wanted) ai_shoot();
}

}  // namespace gravewick
