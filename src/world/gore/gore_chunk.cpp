/*
 * Breaks a body into a splatter and a number of chunks, which drip as they fly and end in a splat.
 * The shared gore count, read as each chunk is created, decides whether that chunk stays and
 * whether a twin also flies at the viewer. The twins are outside the count, and go when they have
 * faded or the game is paused.
 */
#include "world/gore/gore_chunk.h"

#include <array>

#include "baked/sounds.h"
#include "play/effects/fading.h"
#include "play/effects/one_shots.h"
#include "play/physics.h"
#include "world/gore/blood.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr int most_for_a_chunk = 15;
constexpr int most_for_the_screen = 10;
constexpr int drip_period = 6;
constexpr int weakest_toss = 6;
constexpr int strongest_toss = 10;
// Zero is left out, so each chunk drifts to one side.
constexpr std::array drift_speeds{-3, -2, -1, 1, 2, 3};

// Of a chunk that flies at the viewer.
constexpr std::array screen_gravities{0.5, 1.0, 1.5};
constexpr std::array screen_speeds{10, 12, 14};
constexpr double screen_fan = 120;
constexpr double growth = 0.2;
constexpr double fading_size = 5;
constexpr double fade_step = 0.1;

void pick_chunk_picture(instance& chunk, random_source& random) {
    chunk.sprite = spr_gore_chunk;
    // The upper bound is the last frame's index, so rounding can't go past the end of the sprite.
    chunk.frame = rounded(random.real(spr_gore_chunk.frames - 1));
    chunk.frame_speed = 0;
    chunk.angle = random.one_of({90, 180, 270});
}

}  // namespace

void burst_into_gore(game& game, vec2 at, int chunks) {
    game.create<zombie_splatter>(at);
    for (int made = 0; made < chunks; ++made) game.create<gore_chunk>(at);
}

void gore_chunk::on_create() {
    pick_chunk_picture(*this, random());
    depth = depths::projectile;
    gravity = usual_gravity;
    set_vspeed(-random().whole(weakest_toss, strongest_toss));
    set_hspeed(random().pick(drift_speeds));
    join_the_count(most_for_a_chunk);
    // With 8 pieces already live, a burst of 4 brings the count to 9, 10, 11 and 12: all four
    // chunks stay, but only the first two get a twin. Must come after the chunk has been counted.
    if (match().gore_count <= most_for_the_screen) create<gore_screen>(position);
}

void gore_chunk::step() {
    // The timer is not armed at first, so the first drip falls on the first step.
    if (armed(between_drips)) return;
    arm(between_drips, drip_period);
    create<blood_dripping>(position);
}

void gore_chunk::collide() {
    on_contact<obstacle>([this](obstacle& hit) {
        // What only stops the player turns a chunk back if its vertical path is free. Otherwise
        // the chunk splats as on other obstacles.
        if (hit.as<player_solid>() && free_at({0, vspeed()})) return set_hspeed(-hspeed());
        create<gore_splatter>(position, direction());
        play_sound_at(game(), snd_splat, position);
        remove();
    });
}

void gore_screen::on_create() {
    pick_chunk_picture(*this, random());
    depth = depths::foreground;
    gravity = random().pick(screen_gravities);
    set_direction(random().real(screen_fan));
    set_speed(random().pick(screen_speeds));
}

void gore_screen::step() {
    scale += uniform(growth);
    if (scale.x > fading_size) fade_out(*this, fade_step);
    if (paused()) remove();
}

}  // namespace gravewick
