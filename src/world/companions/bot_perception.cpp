/*
 * Turns the nearest zombie into orders for a companion's legs and gun. The choice of zombie and
 * the distance to the player are refreshed every 8 frames, while the distance to the enemy and the
 * line of sight are judged in each call. Rescue and homing read the stored distance to the player,
 * which may thus be some frames old.
 */
#include "world/companions/bot_perception.h"

#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int look_round_period = 8;
constexpr double least_sight = 380;
constexpr double least_approach = 300;
constexpr double least_retreat = 100;
constexpr double widest_variation = 50;  ///< Each companion adds up to this much to each of the three.

// Beyond the retreat distance. Between these bands a companion carries on as it was.
constexpr double hold_from = 20;
constexpr double hold_to = 50;
constexpr double approach_from = 70;
constexpr double dodge_share = 0.25;

/// Left of this the zombies are still on their way in, where the view never goes.
constexpr double entrance_edge = 160;

}  // namespace

void bot_perception::roll_distances() {
    random_source& random = owner_.game().random();
    d_s_enemy = least_sight + random.real(widest_variation);
    d_f_enemy = least_approach + random.real(widest_variation);
    d_r_enemy = least_retreat + random.real(widest_variation);
}

void bot_perception::check_enemy() {
    look_round();
    const double d_to_enemy = enemy ? owner_.distance_to(*enemy) : 0;
    see_enemy = enemy && in_sight(*enemy, d_to_enemy);
    if (see_enemy) keep_distance(*enemy, d_to_enemy);
    owner_.mygun->enemy = enemy;
    owner_.mygun->shoot = see_enemy;
}

void bot_perception::look_round() {
    game& game = owner_.game();
    const bool due = update_enemy <= 0;
    // A lost enemy is replaced at once, without waiting for the period or starting it again.
    if (due || !enemy) enemy = game.nearest<zombie_parent>(owner_.position);
    if (due) {
        update_enemy = look_round_period;
        d_to_player = owner_.distance_to(game.one<player>());
    }
    --update_enemy;
}

bool bot_perception::in_sight(const zombie_parent& zombie, double d_to_enemy) const {
    return d_to_enemy < d_s_enemy && zombie.position.x >= entrance_edge &&
           !owner_.game().line_meets<solid_parent>(owner_.position, zombie.position);
}

void bot_perception::keep_distance(zombie_parent& zombie, double d_to_enemy) {
    bot_steering& steering = owner_.steering;
    // With a retreat distance of 120 it backs off below 120, stands between 140 and 170, and
    // closes in beyond 190 up to its approach distance. Below 30 it also jumps.
    const double spare = d_to_enemy - d_r_enemy;
    const bot_dir toward = way_to<bot_dir>(owner_.position, zombie.position);
    if (spare > approach_from && d_to_enemy < d_f_enemy) {
        steering.target = zombie;
        steering.goto_target();
    }
    if (spare > hold_from && spare < hold_to) steering.dir = bot_dir::standing;
    if (d_to_enemy < d_r_enemy * dodge_share) steering.jump = true;
    // An enemy straight above or below gives no side to turn to, so it keeps looking where it
    // looked.
    if (toward == bot_dir::standing) return;
    if (spare < 0) steering.dir = opposite(toward);
    steering.look_dir = toward;
}

}  // namespace gravewick
