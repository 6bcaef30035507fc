/*
 * Turns a goal into one intent per frame. head_for fills to_goal_ with the effort left from each
 * known place; steer then picks the manoeuvre whose own effort plus the distance left at its
 * landing is smallest, and carry_on plays it out frame by frame. The lift and the last steps
 * beside the goal are steered directly instead. Call head_for before steer: while to_goal_ is
 * empty, every place counts as unreachable.
 */
#include "drive/headless/autoplay/navigator.h"

#include "frame/dialogs/message.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/waves/door.h"

namespace drive {

using namespace gravewick;

namespace {

// A dead zone, so that he does not step to and fro across his target: from x 100, a target at 104
// gives 0 and one at 105 gives 1.
constexpr double near_enough = 4;

int way_to(double from, double to) { return to > from + near_enough ? 1 : to < from - near_enough ? -1 : 0; }

}  // namespace

body_state navigator::body() const {
    const auto& hero = game_->one<player>();
    return {hero.position, hero.vspeed()};
}

bool navigator::in_mid_air() const { return in_air(game_->one<player>()); }

// Asking may enlist a new place and so grow the map, while to_goal_ keeps the size it had at the
// last head_for.
std::optional<int> navigator::here() {
    if (in_mid_air() || !game_->one<player>().free_at()) return std::nullopt;
    return map_.add_place(body().position);
}

void navigator::head_for(const rect& goal, const allowance& may) {
    goal_ = goal;
    may_ = may;
    closing_in_ = false;
    to_goal_ = map_.to(map_.places_beside(goal), may);
}

// A place enlisted since the last head_for has an index past the end of to_goal_ and counts as
// unreachable. This also keeps steer's correction of to_goal_ within bounds.
double navigator::distance_from(std::optional<int> place) const {
    return place && std::cmp_less(*place, to_goal_.size()) ? to_goal_[*place] : route_map::unreachable;
}

std::optional<intent> navigator::steer() {
    const std::optional<int> place = here();
    const bool at_station = map_.lift() && place == map_.lift()->station;
    if (game_->overlapping<spaceshot>(game_->one<player>().box()) || (at_station && wants_lift())) return ride_lift();

    // The plan holds while he is within one unit of where the last frame was predicted to put him.
    // A door that stops him breaks the prediction, and a new manoeuvre is chosen.
    if (under_way_ && under_way_->frame < under_way_->frames && distance(under_way_->expected, body().position) < 1) {
        return carry_on();
    }
    under_way_.reset();
    // Updated on the floor alone, so a jump at the goal keeps closing in until he lands.
    if (place) closing_in_ = distance_from(place) == 0;
    if (closing_in_) return close_in();

    const choice best = best_choice();
    if (best.length == route_map::unreachable) return in_mid_air() ? std::optional(intent{}) : std::nullopt;
    // The map knows each place by its middle. Where he cannot do from here what it promises, he learns better, and so
    // never paces to and fro for long.
    if (place && distance_from(place) < best.length) to_goal_[*place] = best.length;
    // No undertaking is stored here, so the launch is planned on the next frame from wherever he
    // then is.
    if (best.buys_pad) return intent{.press = action::use};
    under_way_ = {best.move, best.end.frames, best.end.through};
    return carry_on();
}

navigator::choice navigator::best_choice() const {
    choice best;
    const auto consider = [&](const foresight& eye, body_state from, bool buys_pad) {
        for (const manoeuvre& move : manoeuvres()) {
            const std::optional<landing> end = eye.outcome(from, move);
            if (!end || (end->through && !may_.opens_doors)) continue;
            // A step of 8 frames to a place with 40 left counts 48; a jump of 20 frames to the
            // same place counts 68.
            const double length = route_map::effort(move, *end, buys_pad) + distance_from(map_.place_at(end->position));
            if (length < best.length) best = {move, *end, buys_pad, length};
        }
    };
    consider(foresight(*game_, foresight::pads::as_they_are), body(), false);

    const auto* pad = game_->overlapping<jumper>(game_->one<player>().box());
    if (pad && !pad->activated && pad->cost <= std::min(may_.money, game_->match.money)) {
        const foresight eye(*game_, foresight::pads::as_they_are, pad);
        // The press takes a frame of standing still, so the manoeuvres are tried from the body as
        // the pad leaves it after that frame.
        consider(eye, eye.next_frame(body(), 0, false), true);
    }
    return best;
}

intent navigator::carry_on() {
    undertaking& now = *under_way_;
    intent wanted{.walk = now.move.way_at(now.frame), .jump = now.move.jump && now.frame == 0};
    if (now.through && now.through->is_solid && within_reach(*game_, *now.through)) wanted.press = action::use;
    now.expected =
        foresight(*game_, foresight::pads::as_they_are).next_frame(body(), wanted.walk, wanted.jump).position;
    ++now.frame;
    return wanted;
}

intent navigator::close_in() const {
    const auto& hero = game_->one<player>();
    // y grows downwards, so he jumps when the whole goal lies at or above the top of his box.
    return {.walk = way_to(hero.position.x, goal_.centre().x), .jump = goal_.bottom <= hero.box().top};
}

bool navigator::wants_lift() const {
    return map_.lift() && distance_from(map_.lift()->top) < distance_from(map_.lift()->station);
}

intent navigator::ride_lift() const {
    const auto& lift = game_->one<spaceshot>();
    const double x = body().position.x;
    const int upper_floor = map_.lift() ? way_to(lift.position.x, map_.position_of(map_.lift()->top).x) : 1;
    // With no more use for the ride, he walks off on the side away from the upper floor.
    if (!wants_lift()) return {.walk = -upper_floor};
    if (lift.position.y <= spaceshot::top_stop) return {.walk = upper_floor};
    const int to_middle = way_to(x, lift.position.x);
    return {.walk = to_middle, .press = to_middle == 0 && lift.position == lift.start ? action::use : action::none};
}

}  // namespace drive
