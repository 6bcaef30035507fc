/*
 * The round decides the skin and the hit points in on_create. Each step then deals with rage,
 * blasts, death and movement, in that order, and a pause cuts it short after the rage. Death goes
 * through remove() to on_destroy, which pays the reward and calls end_boss_round, so that the
 * map's music returns and the next boss gets its round.
 */
#include "world/zombies/tank.h"

#include <array>

#include "baked/hud.h"
#include "baked/sounds.h"
#include "baked/zombies.h"
#include "frame/awards/awards.h"
#include "frame/feedback.h"
#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"
#include "world/drops/pickup_powerup.h"
#include "world/gore/blood.h"
#include "world/gore/headshotdead_zombie.h"
#include "world/terrain.h"
#include "world/waves/boss_music.h"
#include "world/zombies/zombie.h"

namespace gravewick {

struct tank_skin {
    int from_round;
    sprite_id sprite;
    corpse_look corpse;
    double size;
    double bar_height;  ///< Above the origin, clear of its spikes.
};

namespace {

// Keep the rows in rising order of from_round, with the first at 0: on_create takes the last row
// whose round has been reached, so round 20 gets the row of 15. The last row is also the one that
// earns the trophy.
constexpr std::array<tank_skin, 3> skins{{
    {0, spr_tank, {.whole = spr_tank_die, .manner = fall_manner::thud}, 1, 54},
    {15, spr_tank2, {spr_tank2_dies}, 1.1, 60},
    {24, spr_tank3, {spr_tank3_dies}, 1.2, 66},
}};

constexpr double hp_per_round = 30;
constexpr double hp_per_companion = 3;
constexpr double plod_speed = 1;
constexpr double rage_speed_gain = 0.4;
constexpr double stride_speed = 0.2;
constexpr int retarget_frames = 10;
constexpr double sight_margin = 32;

constexpr blast_toll by_grenade{.reach = 2, .damage = 3};
constexpr blast_toll by_shell{.reach = 1, .damage = 1};
constexpr blast_toll by_bait{.reach = 20, .damage = 5};

}  // namespace

void tank::on_create() {
    skin = skins.data();
    for (const tank_skin& each : skins) {
        if (match().level >= each.from_round) skin = &each;
    }
    sprite = skin->sprite;
    girth = skin->size;
    scale = uniform(skin->size);
    // Round 10 with two companions gives 10 * 30 + 2 * 3 = 306 hit points.
    rise(match().level * hp_per_round + match().bots * hp_per_companion, plod_speed);
    play_sound(game(), snd_tank_scream);
    make_room();
}

void tank::make_room() {
    // The straggler goes through its own on_destroy, so the round's counters fall with it.
    if (auto* straggler = furthest<zombie>()) straggler->remove();
}

// With a single ally left there is no other target to turn to.
int tank::retarget_period() const { return game().count<ally_parent>() > 1 ? retarget_frames : 0; }

bool tank::take_head_hit(const instance& shot) {
    if (is_head_high(shot.position)) lose_hp_to_head_hit();
    // The head stays on, however often it is hit; a zombie answers true when it loses its own.
    return false;
}

void tank::step() {
    // The flag is set within the test, and only once hp is below half, so the scream and the gain
    // in speed come a single time. A tank of 306 points rages below 153.
    if (hp < start_hp / 2 && !std::exchange(going_faster, true)) {
        play_sound(game(), snd_tank_scream);
        prevspeedi += rage_speed_gain;
    }
    if (paused()) {
        stand_still();
        return adjust_pace();
    }
    // Blasts come before the test for death, so a tank that one kills is gone in the same step.
    suffer_blasts();
    if (is_dead()) return remove();

    frame_speed = stride_speed;
    if (const auto* bait = first<meat_bait>()) turn_toward(bait->position.x);
    fall(*this);
    walk();
    climb_steps(speedi);
    // Narrower than the zombies' solid_parent: it leaves climb_solid out.
    chase<solid>();
    turn_at_walls();
    adjust_pace();
}

/// In every frame of a blast, and through walls.
void tank::suffer_blasts() {
    if (blast_within<grenade>(by_grenade.reach)) lose_hp_to_grenade(by_grenade.damage);
    if (blast_within<grenade2>(by_shell.reach)) lose_hp_to_shell(by_shell.damage);
    if (blast_within<meat_bait>(by_bait.reach)) lose_hp_to_bait(by_bait.damage);
}

void tank::collide() {
    // It lands on the floors that zombies fall through, but walks through such walls as they do.
    auto* floor = game().overlapping<player_solid>(box());
    // It must be falling, and its box at the last frame's height must have been clear of the
    // barrier; that tells a floor reached from above from a wall it is already walking through. If
    // y went from 100 to 106, the box is tested 6 pixels higher.
    if (floor && vspeed() > 0 && !floor->box().overlaps(box().moved({0, previous.y - position.y}))) {
        position.y = previous.y;
        land(*this);
    }
    zombie_parent::collide();
}

void tank::draw(canvas& canvas) {
    if (!view().grown(sight_margin).contains(position)) return draw_pointer(canvas);
    draw_body(canvas);
    draw_frost(canvas);
    draw_health_bar(canvas, skin->bar_height);
}

void tank::draw_pointer(canvas& canvas) const {
    // Each is shifted outward before it is scaled: the figure rides on the shaft, and the tip shows beyond it.
    constexpr double arrow_size = 1.5;
    // After scaling, the arrow lies 60 * 1.5 = 90 pixels out and the figure 220 * 0.5 = 110.
    constexpr vec2 arrow_shift{60, 0};
    constexpr double figure_size = 0.5;
    constexpr vec2 figure_shift{220, 0};
    const vec2 centre = view().centre();
    const double toward = direction_to(centre, position);
    // Turned toward the left, the figure would stand on its head; the negative vertical scale
    // mirrors it upright.
    const double upright = position.x < one<player>().position.x ? -figure_size : figure_size;
    canvas.sprite(spr_long_arrow, 0, centre,
                  {.scale = uniform(arrow_size), .angle = toward, .tint = colours::purple, .shift = arrow_shift});
    canvas.sprite(sprite, frame, centre, {.scale = {figure_size, upright}, .angle = toward, .shift = figure_shift});
}

void tank::on_destroy() {
    if (skin == &skins.back()) award_trophy(game(), trophy_id::tank_dispencer);
    end_boss_round(game());
    settle_death();
    match().money += bounty();
    create<pickup_powerup>(position, random().one_of({powerup_kind::max_ammo, powerup_kind::health}));
    // The rewards above are given wherever it dies; only the remains need to be in view.
    if (!in_view()) return;
    if (!died_in_xplode) create<headshotdead_zombie>(position, skin->corpse, scale);
    create<blood_on_wall>(position);
}

}  // namespace gravewick
