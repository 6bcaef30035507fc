/*
 * Drops a piece of meat that draws zombies until it blows up. Two timers run side by side: the
 * lure re-arms itself every 5 frames, and the detonation is armed by the fuse in step() or from
 * outside. Picking it up happens in draw(), along with the prompt.
 */
#include "play/projectiles/meat_bait.h"

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/terrain.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr double meat_weight = 3;
constexpr double hop_speed = 5;
constexpr double play_speed = 0.6;
constexpr int lure_period = 5;
constexpr double lure_slack = 8;
constexpr double blast_size = 2;
constexpr double player_reach = 5;
constexpr double player_damage = 2;
constexpr int baits_per_piece = 2;

}  // namespace

meat_bait::meat_bait() : thrown_object(spr_meat, meat_weight) {}

void meat_bait::on_create() {
    set_vspeed(-hop_speed);
    frame_speed = play_speed;
    arm(lure, lure_period);
}

void meat_bait::on_timer(int slot) {
    if (slot == lure) {
        lure_zombies();
    } else if (!xplode) {
        blast();
    }
}

void meat_bait::lure_zombies() {
    arm(lure, lure_period);
    // Every piece steers toward the same one, so that several baits do not pull zombies back and
    // forth.
    const double oldest = one<meat_bait>().position.x;
    for (zombie& each : all<zombie>()) each.turn_toward(oldest, lure_slack);
}

void meat_bait::blast() {
    blow_up(blast_size);
    if (reaches_player(player_reach)) one<player>().health.wound(player_damage);
}

void meat_bait::step() {
    frame_speed = paused() ? 0 : play_speed;
    if (paused()) return halt(*this);
    physic_step();
    if (--xplode_alarm == 0) detonate_in(1);
}

void meat_bait::collide() {
    on_contact<obstacle>([this](obstacle&) { physic_collision_solid(); });
}

void meat_bait::draw(canvas& canvas) {
    canvas.sprite(sprite, frame, position);
    if (taken || !within_reach(game(), *this) || !check_use(game(), *this, "Click to take")) return;
    // The piece stays in the room and goes on luring until it blows; the mark only prevents a
    // second collection.
    taken = true;
    one<handgun>().throws.meat_peace += baits_per_piece;
    play_sound(game(), snd_shotgun_reload);
}

}  // namespace gravewick
