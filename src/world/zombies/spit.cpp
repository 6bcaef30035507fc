/*
 * The gob is launched once and then falls in an arc until an obstacle, an ally or the edge of the
 * room removes it. Removal leads to on_destroy, which splashes acid along its last direction of
 * flight.
 */
#include "world/zombies/spit.h"

#include "play/effects/one_shots.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double spit_speed = 16;
constexpr double damage = 1;
constexpr double picture_tilt = 15;

}  // namespace

spit::spit(double toward) {
    sprite = spr_spit;
    depth = depths::projectile;
    launch(toward, spit_speed);
}

void spit::step() {
    if (paused()) return halt(*this);
    fall(*this);
    set_hspeed(std::min(hspeed(), fastest_fall));
}

void spit::collide() {
    on_contact<obstacle>([this](obstacle&) { remove(); });
    on_contact<ally_parent>([this](ally_parent& victim) {
        // A player who is down takes no wound, but the gob still bursts on him.
        if (auto* hero = victim.as<player>(); hero && hero->is_up()) hero->health.wound_aloud(damage);
        remove();
    });
}

void spit::draw(canvas& canvas) { canvas.sprite(sprite, frame, position, {.angle = direction() + picture_tilt}); }

void spit::on_destroy() { create<gore_splatter>(position, direction(), spr_acid_splatter); }

}  // namespace gravewick
