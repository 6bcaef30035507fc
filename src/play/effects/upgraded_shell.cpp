/*
 * A shell that hops about and explodes when it ends. `step` hops whenever there is ground close
 * below and counts down to the fade; the fade removes the shell, and its destruction makes the
 * blast.
 */
#include "play/effects/upgraded_shell.h"

#include "frame/ally_parent.h"
#include "play/physics.h"
#include "play/projectiles/grenade2.h"
#include "world/terrain.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr int most_alive = 20;
constexpr double hop_speed = 6;
constexpr double pace = 2;
constexpr double floor_reach = 5;

}  // namespace

void upgraded_shell::on_create() { eject(most_alive); }

void upgraded_shell::step() {
    ejected_case::step();
    // The base step may just have faded it out.
    if (removed()) return;
    if (paused()) return halt(*this);
    if (!free_at({0, floor_reach})) hop();
    // Pauses do not count. The value goes on below 0, so the timer is armed here only once.
    if (--alarmi == 0) arm(start_fading, 1);
}

void upgraded_shell::hop() {
    const instance* target = nearest<zombie>();
    if (!target) target = match().hero.get();
    clink();
    set_velocity({target && target->position.x < position.x ? -pace : pace, -hop_speed});
}

void upgraded_shell::collide() {
    on_contact<obstacle>([this](obstacle&) {
        // Blocked sideways means a wall, so it turns round; any other contact is a landing.
        if (!free_at({hspeed(), 0})) {
            set_hspeed(hspeed() > 0 ? -pace : pace);
        } else {
            land(*this);
        }
    });
}

void upgraded_shell::on_destroy() {
    // Keeps the shared count right.
    ejected_case::on_destroy();
    grenade2::blast_at(game(), position);
}

}  // namespace gravewick
