/*
 * A door goes in one of two ways, and both end in remove() and so in on_destroy, which opens the
 * spawn points, raises the shared price and frees the grid cell. Buying it ends its solidity at
 * once and rolls it up. A trap brightens a flash step by step, until a timer swaps in the
 * explosion, whose last frame removes the door.
 */
#include "world/waves/door.h"

#include <sstream>
#include <string>

#include "baked/effects.h"
#include "baked/objects.h"
#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "frame/feedback.h"
#include "play/player/player.h"
#include "world/waves/spawners.h"

namespace gravewick {
namespace {

constexpr rect doorway{0, -32, 32, 32};
constexpr int price_step = 20;
constexpr double roll_step = 0.2;
constexpr int trap_round = 8;  ///< One sooner for each companion who is up.
constexpr double flash_step = 0.2;
constexpr double trap_cost = 100;
constexpr double trap_shake = 10;
constexpr double fireball_frames = 5;

}  // namespace

door::door() {
    body = doorway;
    sprite = spr_door;
    // The picture must stand still, for the end of an animation removes the door.
    frame_speed = 0;
    depth = depths::furniture;
    visible = true;
    inert = false;
}

void door::on_create() { frame = random().whole(0, spr_door.frames - 1); }

/// The room lists the spawn points as "864,384;1152,128".
void door::set_up(const placement& placement) {
    trap_door = placement.number("trap_door") != 0;
    std::istringstream list{std::string(placement.text("spawns"))};
    vec2 point;
    // The read of the semicolon fails after the last point, and that ends the loop. An empty text
    // adds no point.
    for (char separator = 0; list >> point.x >> separator >> point.y; list >> separator) add_spawn(point);
}

void door::step() {
    if (xploded) return;
    // do_destroy is tested first, so a door that is rolling up is not sold twice.
    if (!do_destroy && offer_for_sale(game(), *this, match().door_cost, "open")) {
        do_destroy = true;
        is_solid = false;
        play_sound_at(game(), snd_door, position);
    }
    if (do_destroy) {
        destroy_open -= roll_step;
        if (at_most(destroy_open, 0)) remove();
    }
    if (trap_door) count_down_trap();
}

void door::count_down_trap() {
    // With two companions up, the flash begins in round 6.
    if (match().level < trap_round - match().alive_bots) return;
    xplode += flash_step;
    if (at_least(xplode, 1)) arm(blow_up, 1);
}

void door::on_timer(int /*slot*/) {
    xploded = true;
    match().spend(trap_cost);
    one<player>().camera.shake = trap_shake;
    play_sound(game(), snd_xplode);
    sprite = spr_xplode;
    frame = 0;
    frame_speed = 1;
}

void door::draw(canvas& canvas) {
    if (xploded) {
        // The flash dies with the fireball, so that no white slab stands in the smoke.
        canvas.rectangle(box(), colours::white, 1 - frame / fireball_frames);
        return canvas.sprite(sprite, frame, box().centre());
    }
    // Scaling shrinks the picture toward the origin at half its height, so it is lifted to keep
    // its upper edge in place. At 0.6 that edge would sink from -32 to -19.2, and the lift of 12.8
    // takes it back.
    canvas.sprite(sprite, frame, position + vec2{0, doorway.top * (1 - destroy_open)}, {.scale = {1, destroy_open}});
    canvas.rectangle(box(), colours::white, xplode);
}

void door::on_destroy() {
    open_spawn_points();
    match().door_cost += price_step;
    match().grid.free_cell_at(position);
    play_vibration(game(), haptic::thump);
}

void door::open_spawn_points() {
    if (auto* place = nearest<spawn_place>(); place && spawns.empty()) {
        add_spawn(place->position);
        place->remove();
    }
    const double players_side = one<player>().position.x - position.x;
    for (const vec2 point : spawns) {
        // The product is negative when the point and the player are on opposite sides: 50 to the
        // right times 100 to the left gives -5000.
        if ((point.x - position.x) * players_side < 0) create<spawn_here>(point).join_the_fill();
    }
}

}  // namespace gravewick
