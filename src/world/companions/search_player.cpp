/*
 * Sends a scout along a planned route to the player, a little ahead of the companion in goto_.
 * step() sets its speed or ends the errand, move() carries it along the path, and a timer reviews
 * the route. A review plans anew when regenerate was set by an earlier one, and then sets the flag
 * again if scout and companion have drifted apart or the player has left the route's end.
 */
#include "world/companions/search_player.h"

#include <string>

#include "baked/objects.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/objects/jumper.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double pace = bot_steering::myspeed;
constexpr double idle_climb_pace = 5;
constexpr double longest_lead = 35;
constexpr double straying_distance = 15;

constexpr int first_check = 30;
constexpr int check_period = 15;
constexpr int retry_delay = 20;

/// A walker's origin is on the border of two cells. Planned for its knees, a route keeps the scout level with it.
constexpr vec2 knee{0, terrain_cell / 2};

constexpr double up = 90;
constexpr double down = 270;
constexpr double upward_spread = 35;

}  // namespace

bool search_player::heads_straight_up() const { return about(path.direction(), up); }

// Between 55 and 125 degrees, both excluded.
bool search_player::heads_upward() const { return std::abs(path.direction() - up) < upward_spread; }

void search_player::on_create() {
    sprite = spr_search_player;
    body = walker_body;
    const vec2 corner{snapped(position.x, terrain_cell), snapped(position.y, terrain_cell)};
    // Starts from the cell's corner unless that is inside something solid, and has to do so before
    // the route is planned from its position.
    if (!game().at_point<solid>(corner)) place_at(corner);
    regenerate = !plan_from(position);
    arm(check_route, first_check);
}

bool search_player::plan_from(vec2 point) {
    auto route = match().grid.plan(point + knee, one<player>().position + knee);
    // If no route is found, the path keeps whatever it had, and the caller learns of it from the
    // result.
    if (route) path.follow(std::move(*route), position, pace);
    return route.has_value();
}

double search_player::way_left(vec2 point) const {
    // Without a route the straight distance stands in, so callers still get a usable length.
    return has_route() ? path.distance_left(point) : distance(point, one<player>().position);
}

void search_player::tag_along() {
    place_at(goto_->position);
    arm(plan_again, retry_delay);
}

void search_player::on_timer(int slot) {
    if (!goto_ || one<player>().health.died) return remove();
    if (slot == plan_again) {
        // Tried once per tag_along(), as this slot is not armed again here; the review is.
        plan_from(goto_->position);
    } else {
        review_route();
        arm(check_route, check_period);
    }
}

void search_player::review_route() {
    const auto any_digit = [this] { return std::to_string(game().cosmetic_random().whole(1, 9)); };
    if (regenerate) game().device().debug_log("REGENERATE" + any_digit());
    // A companion in the air puts the new route off to a later review, with the flag still set.
    if (regenerate && !in_air(*goto_)) {
        game().device().debug_log("GENERATED");
        place_at(goto_->position);
        regenerate = !plan_from(position);
    }
    if (distance_to(*goto_) > straying_distance || route_is_stale()) regenerate = true;
}

/// The lift moves even a player who is down.
bool search_player::route_is_stale() const {
    // The route ends at the player's knees, so the same offset is added before comparing. The
    // first test guards back(), which needs a point to return.
    return has_route() && distance(path.route().points.back(), one<player>().position + knee) > terrain_cell;
}

bool search_player::errand_done() const {
    const player& hero = one<player>();
    // A rescue is over as soon as somebody is reviving the player, not just when the player is up.
    if (why_ == errand::rescue) return hero.is_up() || hero.health.revaa;
    return !goto_->homing.free_to_follow() || goto_->sight.d_to_player < bot_homing::home_distance;
}

void search_player::step() {
    if (!goto_ || errand_done()) return remove();

    // Up and down it keeps just ahead of a companion in flight.
    const bool vertical = heads_straight_up() || about(path.direction(), down);
    // A companion rising at -6 gives 7, so the scout stays in front; one without vertical speed
    // gives 5.
    const double climb_pace = goto_->vspeed() != 0 ? std::abs(goto_->vspeed()) + 1 : idle_climb_pace;
    path.speed = vertical ? climb_pace : pace;
    // Comes last to overrule the climbing speed too: more than 35 away, the scout goes back along
    // its route.
    if (distance_to(*goto_) > longest_lead) path.speed = -pace;
}

void search_player::move() {
    if (has_route()) position = path.advance();
}

void search_player::collide() {
    on_contact<jumper>([this](jumper& pad) {
        if (heads_straight_up() && !pad.launches_pursuers()) pad.switch_on();
    });
    on_contact<bot>([this](bot& companion) {
        // With a route in hand, contact changes nothing. Without one, the companion is halted
        // while a route is sought from where it stands.
        if (has_route()) return;
        game().device().debug_log("BE COOL BRO");
        companion.steering.dir = bot_dir::standing;
        companion.steering.jump = false;
        plan_from(goto_->position);
    });
}

void search_player::draw(canvas& canvas) {
    if (!input().held(key::l)) return;
    game_object::draw(canvas);
    const std::vector<vec2>& points = path.route().points;
    // Starts at the second point and looks back, so a route of no points or one draws no line.
    for (std::size_t index = 1; index < points.size(); ++index) {
        canvas.line(points[index - 1], points[index], colours::red, colours::red);
    }
}

}  // namespace gravewick
