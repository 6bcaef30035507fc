/*
 * Builds a graph of standing places and searches it for the shortest ways. Each manoeuvre is
 * simulated from each place, and every landing in a new cell becomes a place to survey in turn.
 * Doors and costs are recorded on the links and judged by permits during a search, so one survey
 * serves any allowance. Each link is stored under both its ends, which lets the same search run
 * forward from a place or backward from goals. Places are only ever appended, so their numbers
 * stay valid.
 */
#include "drive/headless/autoplay/route_map.h"

#include <functional>
#include <queue>

#include "play/player/player.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/waves/door.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr double jump_effort = 8;
// In frames, like all effort: a paid way wins only if it saves more than 400 of them.
constexpr double purchase_effort = 400;
constexpr double jump_height = 60;
constexpr manoeuvre fall_straight{};

// Rounds to the nearest multiple of 16: x 23 falls in cell 1, x 24 in cell 2.
std::pair<int, int> cell_of(vec2 position) {
    return {static_cast<int>(std::lround(position.x / route_map::spacing)),
            static_cast<int>(std::lround(position.y / route_map::spacing))};
}

}  // namespace

// Both ends of the lift are enlisted before the survey, so it also explores an upper floor that no
// manoeuvre reaches.
route_map::route_map(game& game) : game_(&game) {
    const foresight eye(game, foresight::pads::off);
    if (const auto start = eye.outcome({game.one<player>().start}, fall_straight)) enlist(start->position);
    link_lift();
    survey();
}

std::optional<int> route_map::place_at(vec2 position) const {
    const auto found = place_by_cell_.find(cell_of(position));
    return found == place_by_cell_.end() ? std::nullopt : std::optional(found->second);
}

int route_map::add_place(vec2 position) {
    const int place = enlist(position);
    survey();
    return place;
}

// One place stands for a whole cell, and the first position found there settles its height. At x
// 23 the place is put at 16, the middle of cell 1, unless he cannot stand there; then it stays at
// 23.
int route_map::enlist(vec2 position) {
    const auto [entry, is_new] = place_by_cell_.try_emplace(cell_of(position), size());
    if (is_new) {
        const vec2 middle{entry->first.first * spacing, position.y};
        places_.push_back(foresight(*game_, foresight::pads::off).can_stand_at(middle) ? middle : position);
        leaving_.emplace_back();
        arriving_.emplace_back();
    }
    return entry->second;
}

// The bound moves as link_manoeuvres enlists landings, so the loop ends when no new cell turns up.
// surveyed_ persists, and a later add_place surveys just what is new.
void route_map::survey() {
    for (; surveyed_ < size(); ++surveyed_) {
        link_manoeuvres(surveyed_, nullptr);
        const auto* pad = game_->overlapping<jumper>(walker_body.moved(places_[surveyed_]));
        if (pad) link_manoeuvres(surveyed_, pad);
    }
}

void route_map::link_manoeuvres(int place, const jumper* pad) {
    const foresight eye(*game_, foresight::pads::off, pad);
    // The body is a copy, because enlist may reallocate places_ inside the loop. With a pad, one
    // frame of standing lets the launch act first.
    const body_state body = pad ? eye.next_frame({places_[place]}, 0, false) : body_state{places_[place]};
    for (const manoeuvre& move : manoeuvres()) {
        const std::optional<landing> end = eye.outcome(body, move);
        if (!end) continue;
        const int to = enlist(end->position);
        if (to != place) add({place, to, effort(move, *end, pad != nullptr), end->through, pad});
    }
}

/// The ride ends on whichever side the upper floor is.
void route_map::link_lift() {
    const auto* lift = game_->first<spaceshot>();
    if (!lift) return;
    const foresight eye(*game_, foresight::pads::off);
    const vec2 seat_at_top{lift->start.x, spaceshot::top_stop + spaceshot::ally_seat};
    const auto station = eye.outcome({lift->start}, fall_straight);
    for (const int side : {-1, 1}) {
        const vec2 beside = seat_at_top + vec2{side * lift->box().width(), 0};
        const auto top = eye.outcome({beside}, fall_straight);
        // The upper floor may lie at most one spacing below the seat: with the seat at y 100, a
        // landing at 116 will do and one at 117 will not. The left side is tried first, and the
        // first that fits is taken.
        if (!station || !top || top->position.y > seat_at_top.y + spacing) continue;
        lift_ = {enlist(station->position), enlist(top->position)};
        return add({.from = lift_->station, .to = lift_->top, .effort = purchase_effort, .by_lift = true});
    }
}

void route_map::add(const link& way) {
    leaving_[way.from].push_back(way);
    arriving_[way.to].push_back(way);
}

// A jump of 20 frames off a paid pad counts 20 + 8 + 400 = 428.
double route_map::effort(const manoeuvre& move, const landing& end, bool paid) {
    return end.frames + (move.jump ? jump_effort : 0) + (paid ? purchase_effort : 0);
}

std::vector<int> route_map::places_beside(const rect& box) const {
    std::vector<int> found;
    // The reach is raised by a jump only if no place touches the box from the floor.
    for (const double rise : {0.0, jump_height}) {
        const rect reach{walker_body.left - spacing, walker_body.top - rise, walker_body.right + spacing,
                         walker_body.bottom};
        for (int place = 0; place < size(); ++place) {
            if (!reach.moved(places_[place]).overlaps(box)) continue;
            // The box may itself be a solid, such as a door, so a wall with exactly that box does
            // not count as in between.
            const auto in_between = [&](const solid_parent& wall) {
                return wall.box() != box && crosses(places_[place], box.centre(), wall.box());
            };
            if (!game_->overlapping<solid_parent>(rect::spanning(places_[place], box.centre()), in_between)) {
                found.push_back(place);
            }
        }
        if (!found.empty()) break;
    }
    return found;
}

bool route_map::permits(const allowance& may, const link& way) const {
    if (way.by_lift) return game_->one<spaceshot>().activated && may.money >= spaceshot::fare;
    // A pad that is already on costs nothing. Money is compared with each link by itself, not with
    // the sum along the route.
    if (way.pad && !way.pad->activated && may.money < way.pad->cost) return false;
    return may.opens_doors || !way.through;
}

route_map::distances route_map::from(int place, const allowance& may) const { return spread({place}, may, true); }

// Searching backward from all goals at once gives each place its distance to the nearest goal.
// With no goals, everything stays unreachable.
route_map::distances route_map::to(const std::vector<int>& goals, const allowance& may) const {
    return spread(goals, may, false);
}

// Dijkstra's algorithm, which relies on no effort being negative.
route_map::distances route_map::spread(const std::vector<int>& sources, const allowance& may, bool forward) const {
    using visit = std::pair<double, int>;
    std::priority_queue<visit, std::vector<visit>, std::greater<>> frontier;
    distances found(places_.size(), unreachable);
    const auto reach = [&](int place, double length) {
        if (length >= found[place]) return;
        found[place] = length;
        frontier.emplace(length, place);
    };

    for (const int source : sources) reach(source, 0);
    while (!frontier.empty()) {
        const auto [length, place] = frontier.top();
        frontier.pop();
        // A shorter way leaves the older entry in the queue. If a place was queued at 50 and then
        // at 30, the 50 comes out later and is skipped here.
        if (length > found[place]) continue;
        for (const link& way : (forward ? leaving_ : arriving_)[place]) {
            if (permits(may, way)) reach(forward ? way.to : way.from, length + way.effort);
        }
    }
    return found;
}

}  // namespace drive
