/*
 * The main spawner steers by the counters in match_state: when total_zombies runs out it raises
 * the level and starts a fill, and when few are alive it releases some of the queue. Each zombie
 * that it makes or releases also arms an echo at the spawn_here points, which add their own a
 * frame later. total_zombies covers the living and the queued, so a round lasts until both are
 * gone. A zombie counts itself in when it is created, so only the queued are counted by hand here.
 */
#include "world/waves/spawners.h"

#include "play/player/player.h"
#include "world/objects/spaceshot.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr int release_below = 10;
constexpr double round_banner_start = 400;
constexpr int view_test_period = 10;
constexpr double same_place = 32;
constexpr double furthest_helper = 700;

/// Two zombies for each round and for each companion, on top of these.
constexpr int base_round_size = 4;

bool round_is_full(const match_state& match) {
    // Round 3 with one companion is full at 4 + 2 * (3 + 1) = 12.
    return match.total_zombies >= base_round_size + 2 * (match.level + match.bots);
}
bool has_room(const match_state& match) { return match.active_zombies < match.active_zombielimit; }

/// Brings one out of the queue, if there is one and room for it.
bool release_at(game& game, vec2 point) {
    match_state& match = game.match;
    if (!has_room(match) || match.unactive_zombies <= 0) return false;
    --match.unactive_zombies;
    --match.total_zombies;  // It counts itself in again.
    game.create<zombie>(point);
    return true;
}

}  // namespace

void zombie_spawn::step() {
    if (match().total_zombies <= 0) {
        ++match().level;
        arm(fill, 1);
    }
    if (match().active_zombies < release_below && match().unactive_zombies > 0) arm(release, 1);
}

void zombie_spawn::on_timer(int slot) {
    if (slot == fill) {
        fill_one();
    } else {
        release_one();
    }
}

void zombie_spawn::fill_one() {
    if (round_is_full(match())) return;
    if (match().total_zombies < 1) {
        signals().new_round = true;
        signals().xx = round_banner_start;
    }
    // The fill rearms itself until round_is_full stops it. In the doctor's round it does not, so
    // one call adds one zombie.
    if (match().level != doctor_round) arm(fill, 1);
    if (has_room(match())) {
        for (spawn_here& point : all<spawn_here>()) point.join_the_fill();
        create<zombie>(position);
    } else {
        // A queued zombie does not exist yet and cannot count itself, so both counters are raised
        // here and lowered again by release_at.
        ++match().unactive_zombies;
        ++match().total_zombies;
    }
}

void zombie_spawn::release_one() {
    if (!release_at(game(), position)) return;
    for (spawn_here& point : all<spawn_here>()) point.join_the_release();
    // Only a success arms the next release, so the chain ends when the queue is empty or the live
    // limit is reached.
    arm(release, 1);
}

void spawn_here::on_create() {
    dt_to_player = distance(one<player>().box(), position);
    const auto is_here = [this](const instance& other) {
        return &other != this && distance(other.position, position) <= same_place;
    };
    // This comes before the test for duplicates, because it may move the point, and is_here
    // measures from where the point stands now.
    if (auto* place = nearest<spawn_place>(); place && is_here(*place)) {
        place_at(place->position);
        place->remove();
    }
    if (std::ranges::any_of(all<spawn_here>(), is_here) || std::ranges::any_of(all<spawn_spot>(), is_here)) {
        return remove();
    }
    set_active(true);
    arm(view_test, view_test_period);
}

void spawn_here::set_active(bool active) {
    if (active && !marker_) marker_ = create<spawn_spot>(position);
    if (!active && marker_) marker_->remove();
}

void spawn_here::on_timer(int slot) {
    if (slot == view_test) {
        const auto* lift = first<spaceshot>();
        set_active(!in_view() && !(lift && lift->separates(position, one<player>().position)));
        return arm(view_test, view_test_period);
    }
    if (!marker_ || match().level == doctor_round) return;
    if (slot == release_echo) {
        if (release_at(game(), position)) join_the_release();
    } else if (!round_is_full(match()) && has_room(match()) && dt_to_player < furthest_helper) {
        create<zombie>(position);
        join_the_fill();
    }
}

const instance* entrance_nearest(game& game, vec2 point) {
    const instance* spot = game.nearest<spawn_spot>(point);
    return spot ? spot : game.first<zombie_spawn>();
}

}  // namespace gravewick
