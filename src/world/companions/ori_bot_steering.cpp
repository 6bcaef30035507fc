/*
 * Decides where the companion walks and when it jumps. In a step, fight() turns it and picks a
 * gait, keep_off_walls() shifts it, help_player() may overrule both heading and gait if the player
 * is down, and walk() turns dir and gait into speed. Between steps, the owner's timers call
 * wander(), turn_if_stuck() and measure(), which leave dir, following and distance for later steps
 * to use. Heights grow downwards, so a negative vertical speed is a jump.
 */
#include "world/companions/ori_bot_steering.h"

#include "baked/sounds.h"
#include "play/player/player.h"
#include "world/companions/ori_bot.h"
#include "world/objects/jumper.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

using enum ori_dir;

constexpr double walk_speed = 2;
constexpr double jump_speed = 8;
constexpr double hop_speed = 4;
constexpr double wall_gap = 8;
constexpr double gap_reach = 16;
constexpr int jump_odds = 2;
constexpr int reluctant_jump_odds = 5;

// Frames between two changes of mind.
constexpr double shortest_stand = 1;
constexpr double longest_stand = 51;
constexpr double shortest_walk = 20;
constexpr double longest_walk = 140;

constexpr double most_seeing_range = 50;
constexpr double most_jumping_range = 5;
constexpr double most_walking_range = 30;

constexpr double jump_over_distance = 40;
constexpr double fighting_distance = 100;
constexpr double following_distance = 50;
constexpr int following_odds = 5;

constexpr double revive_reach = 10;
constexpr double least_climb = 5;
constexpr double deepest_drop = 64;  ///< No pad helps to reach a player who is further down.
constexpr double pad_reach = 2;
constexpr double pad_price = 50;
constexpr int pad_frames = 200;

void switch_on(game& game, jumper& pad) {
    pad.switch_on(pad_frames);
    play_sound(game, snd_buy);
}

}  // namespace

player& ori_bot_steering::hero() const { return owner_.game().one<player>(); }

void ori_bot_steering::roll_ranges() {
    random_source& random = owner_.game().random();
    seeing_range = random.real(most_seeing_range);
    jumping_range = random.real(most_jumping_range);
    walking_range = random.real(most_walking_range);
    measure();
}

// help_player() compares later gaps with this one to tell whether it has come nearer since.
void ori_bot_steering::measure() { distance = owner_.distance_to(hero()); }

double ori_bot_steering::wander() {
    random_source& random = owner_.game().random();
    following = random.one_in(following_odds);
    // After standing, or when it follows, it has to walk, so it does not stand twice in a row.
    dir = following || dir == standing ? random.one_of({left, right}) : random.one_of({standing, left, right});
    return dir == standing ? random.real(shortest_stand, longest_stand) : random.real(shortest_walk, longest_walk);
}

void ori_bot_steering::turn_if_stuck() {
    // Stores the new position and compares it with the old one at once. Any unchanged position
    // counts, whether a wall or a still gait held it.
    const bool stuck = std::exchange(last_position_, owner_.position) == owner_.position;
    // While the player is being revived, staying put is the point, so it does not turn.
    if (stuck && !hero().health.revaa && !owner_.game().paused()) dir = opposite(dir);
}

void ori_bot_steering::head_for(vec2 point) {
    // A point that lies in neither direction leaves dir as it was, so it keeps walking instead of
    // stopping.
    if (const auto way = way_to<ori_dir>(owner_.position, point); way != standing) dir = way;
}

void ori_bot_steering::leap() {
    if (!in_air(owner_)) owner_.set_vspeed(-jump_speed);
}

void ori_bot_steering::step(const zombie_parent* enemy) {
    // fight() runs even when its gait will be replaced, because its jumps and its turning still
    // count.
    gait pace = enemy ? fight(*enemy) : gait::still;
    keep_off_walls();
    if (hero().health.dyingg && owner_.is_up()) pace = help_player();
    walk(pace);
}

ori_bot_steering::gait ori_bot_steering::fight(const zombie_parent& enemy) {
    jump_over(enemy);
    jump_gaps(enemy);
    const double gap = owner_.distance_to(enemy);
    const bool in_range = gap < ori_bot_weapon::sight + seeing_range;
    const bool clear = owner_.line_clear_of<solid_parent>(enemy.position);
    if (in_range && clear) head_for(enemy.position);
    // This check looks for different obstacles than the one above, so it may turn towards the
    // enemy and then towards the player; the later call wins.
    if (following && (!in_range || !owner_.line_clear_of<solid>(enemy.position))) follow_player();

    if (gap > fighting_distance + walking_range) return gait::forward;
    // With a walking_range of 20 it approaches beyond 120, retreats within 60 and holds its ground
    // in between. It does not retreat from an enemy that it has no clear line to.
    return clear && gap < fighting_distance - 2 * walking_range ? gait::backward : gait::still;
}

void ori_bot_steering::jump_over(const zombie_parent& enemy) {
    const bool close = owner_.distance_to(enemy) < jump_over_distance + jumping_range;
    if (!close || in_air(owner_) || !owner_.line_clear_of<climb_solid>(enemy.position)) return;
    if (!owner_.free_at({0, -terrain_cell})) return;
    // Both sides are tried, so with both free it ends up going right. leap() sets the speed
    // instead of adding to it, which makes a second call harmless.
    for (const ori_dir way : {left, right}) {
        if (!owner_.free_at({sign_of(way) * terrain_cell, -terrain_cell})) continue;
        dir = way;
        leap();
    }
}

/// It jumps less readily when its enemy is lower or the player is down, so that it can drop to them.
void ori_bot_steering::jump_gaps(const zombie_parent& enemy) {
    const bool reluctant = enemy.position.y > owner_.position.y || hero().health.dyingg;
    if (!owner_.game().random().one_in(reluctant ? reluctant_jump_odds : jump_odds)) return;
    if (in_air(owner_) || owner_.hspeed() == 0 || !owner_.free_at({0, -terrain_cell})) return;
    // Nothing solid ahead and one cell down means that the floor ends there.
    if (owner_.free_at({sign_of(dir) * gap_reach, terrain_cell})) leap();
    const bool in_shaft =
        !owner_.free_at({-terrain_cell, -terrain_cell}) && !owner_.free_at({terrain_cell, -terrain_cell});
    // Walled in on both sides, it needs more height. This adds to the present speed: straight
    // after a leap, -8 becomes -16.
    if (in_shaft) owner_.set_vspeed(owner_.vspeed() - jump_speed);
}

void ori_bot_steering::follow_player() {
    if (owner_.distance_to(hero()) <= following_distance) return;
    // Positive when the player is higher up.
    const double rise = owner_.position.y - hero().position.y;
    if (std::abs(rise) < following_distance) head_for(hero().position);
    if (rise > terrain_cell) leap();
}

ori_bot_steering::gait ori_bot_steering::help_player() {
    following = true;
    const double gap = owner_.distance_to(hero());
    // Once further away than at the last measurement, it keeps its way instead of turning back,
    // which lets it walk round an obstacle.
    if (gap <= distance) head_for(hero().position);
    if (gap < revive_reach) {
        // Besides helping the player, this keeps turn_if_stuck() from turning it away.
        hero().health.revaa = true;
        return gait::still;
    }
    const double rise = owner_.position.y - hero().position.y;
    // A player 50 below still sends it to a pad, one 100 below does not.
    if (rise >= -deepest_drop) head_for_pad();
    if (rise > least_climb) leap();
    // Comes last because it has to overrule the headings towards the player and the pad.
    if (rise < 0) dir = owner_.meets<cheat_change_dir>() ? left : right;
    return gait::forward;
}

void ori_bot_steering::head_for_pad() {
    game& game = owner_.game();
    auto* pad = game.nearest<jumper>(owner_.position);
    if (!pad || game.match.money < pad_price) return;
    head_for(pad->position);
    // Paying is the last condition, so no money goes unless the pad is off and within reach.
    if (!pad->activated && owner_.distance_to(*pad) <= pad_reach && game.match.spend(pad_price)) switch_on(game, *pad);
}

void ori_bot_steering::walk(gait pace) {
    // Facing left with the backward gait gives -1 * -1 * 2 = 2: it moves right with its face to
    // the enemy.
    const vec2 stride{sign_of(dir) * code_of(pace) * walk_speed, 0};
    if (owner_.meets<climb_solid>(stride)) owner_.set_vspeed(-hop_speed);
    owner_.set_hspeed(owner_.free_at(stride) ? stride.x : 0);
}

void ori_bot_steering::keep_off_walls() {
    for (const double side : {1, -1}) {
        // Moves the position itself, so it works with a still gait too.
        if (owner_.meets<solid, player_solid>({side * wall_gap, 0})) owner_.position.x -= side * walk_speed;
    }
}

void ori_bot_steering::step_on(jumper& pad) {
    if (!pad.activated && following) switch_on(owner_.game(), pad);
    // Reads the flag again, so a pad switched on just above can throw it in the same contact.
    if (pad.activated) owner_.set_vspeed(-pad.powerr);
}

}  // namespace gravewick
