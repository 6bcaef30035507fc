/*
 * A mine that is carried, dropped once, and then waits for a zombie. A touch in `collide` only
 * sets `timer_go`; `step` does the counting and sets off the blast. Nothing sets `moving` again
 * after the drop.
 */
#include "play/deployables/landmine.h"

#include "baked/objects.h"
#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int fuse = 30;
constexpr double arms_length = 25;
constexpr double settling_speed = 2;  ///< Slower bounces would go on for ever as a tremble.
constexpr double idle_blink = 0.2;
constexpr double armed_blink = 1;

}  // namespace

landmine::landmine() {
    sprite = spr_landmine;
    frame_speed = idle_blink;
}

void landmine::step() {
    if (paused()) return halt(*this);
    if (moving) return carry(one<player>().position, arms_length);
    fall(*this);
    // The returns above keep the fuse from burning during a pause. Further touches do not restart
    // the count, so the blast comes on the 30th counted step.
    if (timer_go && ++timer >= fuse) {
        grenade::blast_at(game(), position);
        remove();
    }
}

void landmine::collide() {
    if (moving) {
        moving = !check_use(game(), *this, "Click to drop#landgmine");
        // Leaving here means that a mine in hand can neither bounce nor be armed.
        return;
    }
    on_contact<obstacle>([this](obstacle&) {
        if (speed() > settling_speed) {
            rebound(*this);
        } else {
            land(*this);
        }
    });
    if (meets<zombie_parent>()) {
        timer_go = true;
        frame_speed = armed_blink;
    }
}

}  // namespace gravewick
