#include "world/companions/bot_steering.h"

#include <array>

#include "play/physics.h"
#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/companions/search_player.h"
#include "world/objects/jumper.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

using enum bot_dir;

constexpr int idle_period = 5;
constexpr int roam_period = 45;
constexpr double gap_reach = 8;
constexpr double headroom = 8;
constexpr double facing_slack = 2;
constexpr double unseen_margin = 16;

/// A scout runs through the middle of cells, where a walker's feet would be in the floor or its head in the ceiling.
constexpr std::array<vec2, 3> footholds{{{0, 0}, {0, -terrain_cell / 2}, {0, terrain_cell / 2}}};

}  // namespace

void bot_steering::pick_first_way() {
    random_source& random = owner_.game().random();
    dir = random.one_of({standing, right, left});
    look_dir = random.one_of({right, left});
}

void bot_steering::step() {
    stop_idling();
    choose_target();
    jump_at_gaps();
    const bool roams = !owner_.sight.see_enemy;
    if (roams) roam();
    if (!owner_.is_up()) bot_dying();
    if (owner_.is_up() && !owner_.reviving) bot_movement();
    if (roams && dir != last_dir) change_dir = roam_period;
    last_dir = dir;
}

vec2 bot_steering::target_position() const { return target ? target->position : owner_.game().one<player>().position; }

search_player* bot_steering::followed_scout() const { return target ? target->as<search_player>() : nullptr; }

void bot_steering::goto_target() {
    const vec2 goal = target_position();
    const bot_dir way = way_to<bot_dir>(owner_.position, goal);
    if ((way == right && candir1) || (way == left && candir2)) dir = way;
    if (!owner_.sight.see_enemy) look_dir = goal.x > owner_.position.x - facing_slack ? right : left;
    if (search_player* scout = followed_scout()) follow(*scout);
}

void bot_steering::follow(search_player& scout) {
    game& game = owner_.game();
    if (!scout.has_route()) {
        dir = game.one<player>().position.x > owner_.position.x ? right : left;
        return scout.tag_along();
    }
    if (owner_.is_up() && !game.view().grown(unseen_margin).contains(owner_.position)) catch_up_with(scout.position);
    if (scout.heads_upward()) jump = true;
}

/// Where nobody sees it, a companion need not walk. It is never put where it does not fit.
void bot_steering::catch_up_with(vec2 point) {
    for (const vec2 foothold : footholds) {
        if (owner_.free_at(point + foothold - owner_.position)) return owner_.place_at(point + foothold);
    }
}

/// Judged on the way it means to go, after the stride: one that sets off toward a wall that it stands against is
/// kept back by it in that very stride, and would otherwise never be seen walking at it. A wall that its next stride
/// would run into is a step when that stride, a cell higher, is free; a wall a few pixels ahead is no step for
/// being free a pixel ahead.
void bot_steering::jump_at_walls(bot_dir way) {
    const vec2 stride{sign_of(way) * myspeed, 0};
    if (way != standing && !owner_.free_at(stride) && owner_.free_at(stride - vec2{0, terrain_cell})) jump = true;
}

/// It never stands still for long: it backs away from a wall and makes for its target.
void bot_steering::stop_idling() {
    if (stuck_timer > 0) --stuck_timer;
    if (dir != standing || owner_.position.x != owner_.previous.x || stuck_timer > 0) return;
    stuck_timer = idle_period;
    for (const double away : {myspeed, -myspeed}) {
        if (!owner_.free_at({-away, 0}) && owner_.free_at({away, 0})) owner_.position.x += away;
    }
    goto_target();
}

void bot_steering::choose_target() {
    if (search_player* scout = owner_.my_search_player.get()) {
        target = scout;
        goto_target();
    } else {
        target = owner_.sight.see_enemy ? owner_.sight.enemy.get() : nullptr;
    }
}

/// Toward a lower target it just walks off the edge.
void bot_steering::jump_at_gaps() {
    const bool at_edge = dir != standing && owner_.free_at({sign_of(dir) * gap_reach, 1});
    if (at_edge && at_most(target_position().y, owner_.position.y)) jump = true;
}

/// The clock runs while it keeps its course, and starts again when the course changes. A turn that the next stride
/// takes back is no change: one who keeps turning toward a wall would otherwise never roam away from it.
void bot_steering::roam() {
    if (dir != last_dir || --change_dir > 0) return;
    change_dir = roam_period;
    random_source& random = owner_.game().random();
    if (candir1 && candir2) {
        dir = random.one_of({standing, right, left});
    } else {
        dir = random.one_of({standing, candir1 ? right : left});
    }
}

void bot_steering::bot_movement() {
    candir1 = candir2 = true;
    const bot_dir wanted = dir;
    if (dir != standing) walk();
    jump_at_walls(wanted);
    if (std::exchange(jump, false)) take_off();
    jump_speed = usual_jump_speed;
}

void bot_steering::walk() {
    const double stride = sign_of(dir) * myspeed;
    const bool open = owner_.free_at({stride, 0}) && (dir == right || owner_.position.x > map_left_limit);
    if (open) owner_.position.x += stride;
    if (open && owner_.position.x != owner_.previous.x) return;
    candir1 = dir != right;
    candir2 = dir != left;
    dir = standing;
}

void bot_steering::take_off() {
    if (in_air(owner_) || !owner_.free_at({0, -headroom})) return;
    if (owner_.free_at({sign_of(dir), -headroom})) {
        owner_.set_vspeed(-jump_speed);
    } else {
        owner_.game().device().debug_log("NOCANDO");
    }
}

void bot_steering::step_on(jumper& pad) {
    if (pad.launches_pursuers()) {
        jump_speed = pad.powerr;
        jump = true;
    } else if (jump && followed_scout()) {
        pad.switch_on();
    }
}

}  // namespace gravewick
