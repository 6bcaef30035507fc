/*
 * An obstacle that zombies wear down by touching it. Contacts go to `hold_off`, which adds to the
 * damage and shoves the zombie away; the next `step` turns the damage into a picture, or into the
 * end of the barricade. Neither blows nor pushes happen while it is carried or the game is paused.
 */
#include "play/deployables/barricade.h"

#include <array>

#include "baked/objects.h"
#include "baked/sounds.h"
#include "play/effects/jumpcloud.h"
#include "play/effects/one_shots.h"
#include "world/objects/jumper.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int broken = 6;
constexpr double blow_damage = 0.1;
constexpr int blow_period = 7;
constexpr double doctor_damage = 1;
constexpr double push_back = 5;
constexpr std::array<sound_id, 3> blows{snd_barricade1, snd_barricade2, snd_barricade3};

}  // namespace

barricade::barricade() {
    sprite = spr_barricade;
    frame_speed = 0;
}

bool barricade::fits_here() const {
    // The first line is 32 pixels wide and runs through the middle; the second test keeps it off a
    // jumper just below.
    constexpr vec2 side{16, 0};
    constexpr vec2 beneath{0, 32};
    return !game().line_meets<zombie_parent, solid_parent>(position - side, position + side) &&
           line_clear_of<jumper>(position + beneath);
}

// Damage counts upward. At 0.1 a blow it takes about 55 blows before the rounded value reaches 6.
void barricade::step() {
    frame = rounded(myhp);
    if (frame >= broken) {
        create<poof>(position);
        return remove();
    }
    deployable::step();
}

void barricade::collide() {
    deployable::collide();
    if (!moving && !paused()) on_contact<zombie_parent>([this](zombie_parent& attacker) { hold_off(attacker); });
}

void barricade::hold_off(zombie_parent& attacker) {
    // Outside the `canhit` limit, so a doctor adds a whole point at every contact, and six are
    // enough on their own.
    if (attacker.type == zombie_type::doctor) myhp += doctor_damage;
    if (canhit()) {
        play_sound(game(), random().pick(blows));
        myhp += blow_damage;
        arm(between_blows, blow_period);
    }
    create<jumpcloud>(attacker.position);
    const vec2 push{position.x > attacker.position.x ? -push_back : push_back, 0};
    // The push is dropped if it would put the zombie into something solid.
    if (!game().overlapping<solid_parent>(attacker.box().moved(push))) attacker.position += push;
}

void barricade::draw(canvas& canvas) {
    if (moving) return draw_ghost(canvas, frame);
    canvas.sprite(sprite, frame, position);
}

}  // namespace gravewick
