/*
 * Moves a lift between its starting place and a stop above it, with y growing downwards. It starts
 * out rising and then rests at the top, where the wait does not run until the switch has called
 * call_down. After that, a paid ride takes it up, and it comes down when the wait is over. In each
 * step arrivals are settled before the speed is set, and the loose things are given that speed
 * last.
 */
#include "world/objects/spaceshot.h"

#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "frame/feedback.h"
#include "play/effects/jumpcloud.h"
#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "world/gore/gore_chunk.h"
#include "world/gore/headshotdead_zombie.h"

namespace gravewick {
namespace {

constexpr double station_level = 700;
constexpr double acceleration = 0.15;
constexpr double cruising_speed = 2.1;
constexpr int wait_at_top = 50;
constexpr double switch_blink_speed = 0.3;

}  // namespace

spaceshot::spaceshot() {
    sprite = spr_spaceshot;
    depth = depths::furniture;
}

void spaceshot::carry(instance& rider, double seat) const {
    rider.position.y = position.y + seat;
    rider.set_vspeed(vspeed());
}

void spaceshot::call_down() {
    activated = true;
    way = travel::descending;
    godown = 0;
}

bool spaceshot::separates(vec2 a, vec2 b) const {
    const double deck = position.y + zombie_seat;
    // The product is negative only when the points lie on opposite sides. With the deck at 732,
    // heights 700 and 760 give -32 * 28, so they are separated; a point exactly on the deck is
    // not.
    return position.y > station_level && (a.y - deck) * (b.y - deck) < 0;
}

void spaceshot::arrive(double at_y) {
    // Has to read the direction before the next line clears it. Only an arrival at the top starts
    // the wait.
    godown = way == travel::rising ? wait_at_top : 0;
    way = travel::stopped;
    accelerate = 0;
    position.y = at_y;
    raise_dust(game(), position);
}

void spaceshot::step() {
    // Looks one move ahead so that the lift does not sink past the station; arrive then sets the
    // exact height, which the equality test for the station below relies on.
    if (way == travel::descending && position.y + accelerate >= start.y) arrive(start.y);
    if (way == travel::rising && position.y < top_stop) arrive(top_stop);
    if (activated && godown > 0 && --godown == 0) way = travel::descending;

    // From rest it takes 14 steps of 0.15 to reach 2.1.
    if (way != travel::stopped) accelerate = approach(accelerate, cruising_speed, acceleration);
    const double pace = paused() ? 0 : accelerate;
    set_vspeed(way == travel::rising ? -pace : pace);
    carry_loose_things();

    const bool at_station = way == travel::stopped && position.y == start.y;
    if (at_station && offer_for_sale(game(), *this, fare, "use")) way = travel::rising;
}

void spaceshot::carry_loose_things() const {
    if (auto* corpse = game().overlapping<headshotdead_zombie>(box())) carry(*corpse, zombie_seat);
    for (instance* loose :
         std::initializer_list<instance*>{game().at_point<gore_chunk>(position), game().at_point<grenade>(position)}) {
        // Adds to the thing's own speed instead of replacing it, so its fall or bounce goes on
        // relative to the lift.
        if (loose) loose->set_vspeed(loose->vspeed() + vspeed());
    }
}

spaceshot_activate::spaceshot_activate() {
    sprite = spr_spaceshot_switch;
    frame_speed = switch_blink_speed;
    depth = depths::furniture;
}

void spaceshot_activate::collide() {
    auto* lift = first<spaceshot>();
    if (!lift || lift->activated || !meets<player>()) return;
    if (!check_use(game(), *this, "Spaceshot#Click to activate")) return;
    play_sound(game(), snd_lift_switch);
    play_vibration(game(), haptic::pulse);
    lift->call_down();
    // With the switch gone the lift cannot be called this way again; from here on it runs by fare.
    remove();
}

}  // namespace gravewick
