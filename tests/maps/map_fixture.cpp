/*
 * Runs a match on a real map and lets tests send the hero to places instead of pressing keys.
 * begin boots the game, starts the match and builds the route map, so it must come before walk_to,
 * areas or anything else that asks for routes. Frames pass through play, which has watch look at
 * each ally and zombie after each one. To open an area, the route map tells what he can reach with
 * his money, dice_ picks one, and he walks there and presses the key.
 */
#include "maps/map_fixture.h"

#include <cstdlib>

#include "frame/dialogs/message.h"
#include "world/objects/spaceshot.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int seeds_in_long_form = 5;
constexpr int longest_journey = 180 * frames_per_second;
constexpr int phantom_zombies = 1000;
constexpr int quiet_round = 5;  ///< Brisk zombies, but no tank and no trap.

}  // namespace

// Being set is what counts, so even an empty value or 0 turns the long form on.
bool long_form() { return std::getenv("GRAVEWICK_LONG") != nullptr; }

// Seeds count from 1, so the short form runs seed 1 alone: four rooms give 4 cases, or 20 in the
// long form.
std::vector<map_case> cases_of(std::initializer_list<room_id> rooms) {
    std::vector<map_case> cases;
    for (const room_id room : rooms) {
        for (int seed = 1; seed <= (long_form() ? seeds_in_long_form : 1); ++seed) cases.push_back({room, seed});
    }
    return cases;
}

// The test framework wants unique names, and the seed keeps cases in the same room apart.
std::string name_of(const testing::TestParamInfo<map_case>& info) {
    return std::string(info.param.room->name) + "_" + std::to_string(info.param.seed);
}

std::string text_of(vec2 point) {
    return "(" + std::to_string(rounded(point.x)) + ", " + std::to_string(rounded(point.y)) + ")";
}

void map_fixture::begin(int companions) {
    seed = GetParam().seed;
    dice_ = random_source(seed);
    boot();
    start_match(GetParam().room, game_mode::survival, companions);
    hero().immortal = true;
    autoplay(true);
    // Comes last, as the route map is built from the game with the room already entered.
    routes_.emplace(game());
}

void map_fixture::begin_quietly(int companions) {
    begin(companions);
    match().level = quiet_round;
    match().total_zombies = phantom_zombies;
    pilot->roams = false;
    play(seconds);
}

void map_fixture::watch(instance& walker) {
    // Both kinds of trouble share this counter, which starts at 0 when a walker is first seen.
    int& frames = frames_in_terrain_[walker.id()];
    const bool in_room = rect::at({}, game().room()->size).contains(walker.position);
    // Overlapping is not enough: he must also be unable to be where he is, so a solid that does
    // not block him is no trouble.
    const bool in_terrain = game().overlapping<solid_parent>(walker.box()) && !walker.free_at();
    frames = in_terrain || !in_room ? frames + 1 : 0;
    // Being outside fails in the first frame, while being in the terrain is forgiven for up to a
    // second. The comparison is for equality so that a lasting stay is reported once and not in
    // every frame.
    if (frames == (in_room ? seconds : 1)) {
        ADD_FAILURE() << walker.kind_name() << (in_room ? " sticks in the terrain at " : " leaves the room at ")
                      << text_of(walker.position);
    }
}

void map_fixture::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        run();
        for (ally_parent& ally : game().all<ally_parent>()) watch(ally);
        for (zombie_parent& enemy : game().all<zombie_parent>()) watch(enemy);
    }
}

// Checks before each frame and once more after the last, and does not call done again after it has
// returned true. Predicates with side effects rely on that.
bool map_fixture::play_until(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        play(1);
    }
    return done();
}

testing::AssertionResult map_fixture::walk_to(const rect& goal) {
    const vec2 from = hero().position;
    pilot->destination = goal;
    const bool arrived = play_until([&] { return goal.overlaps(hero().box()); }, longest_journey);
    // Cleared whether he arrived or not, so that he does not go on towards an old goal in later
    // frames.
    pilot->destination.reset();
    if (arrived) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "from " << text_of(from) << " to " << text_of(goal.centre())
                                       << " he gets no further than " << text_of(hero().position);
}

drive::route_map::distances map_fixture::open_ways() {
    // Waits until there is ground one pixel below him, since a place added in mid-air would be a
    // poor start for a route.
    EXPECT_TRUE(play_until([&] { return !hero().free_at({0, 1}); }, 20 * seconds));
    const int here = routes_->add_place(hero().position);
    return routes().from(here, {.money = match().money});
}

bool map_fixture::open_next_area() {
    const drive::route_map::distances ways = open_ways();
    std::vector<std::pair<instance*, vec2>> choices;
    const auto consider = [&](instance& thing) {
        // One reachable place is enough, and the return keeps each thing to a single entry, so all
        // have the same chance.
        for (const int place : routes().places_beside(thing.box())) {
            if (ways[place] == drive::route_map::unreachable) continue;
            choices.emplace_back(&thing, routes().position_of(place));
            return;
        }
    };
    for (door& each : game().all<door>()) consider(each);
    for (spaceshot_activate& each : game().all<spaceshot_activate>()) consider(each);
    if (choices.empty()) return false;

    const auto [chosen, beside] = dice_.pick(choices);
    // The handle turns empty once the instance is gone, which is how success is noticed below. The
    // box is copied for the same reason.
    const handle<instance> thing = chosen;
    const rect box = thing->box();
    // The point on the door closest to where he comes from: with a door from 672 to 704 and a
    // place at 660, x becomes 672.
    const vec2 handle_place{std::clamp(beside.x, box.left, box.right), box.centre().y};
    const bool is_door = thing->as<door>();
    EXPECT_TRUE(walk_to(is_door ? rect::around(handle_place, uniform(9)) : box));
    // The door may already have gone during the walk.
    if (thing) tap(key::e);
    const bool gone = play_until([&] { return !thing; }, seconds);
    EXPECT_TRUE(gone) << "nothing opens at " << text_of(box.centre());
    return gone;
}

void map_fixture::open_everything() {
    while (open_next_area()) {
    }
    for (const door& closed : game().all<door>()) ADD_FAILURE() << "no way to the door at " << text_of(closed.position);
}

std::vector<vec2> map_fixture::areas(double apart) {
    const drive::route_map::distances ways = open_ways();
    std::vector<vec2> found;
    // Starts at a random place and wraps round, so each is looked at once, but the seed decides
    // which are taken first.
    const int first = dice_.whole(0, routes().size() - 1);
    for (int count = 0; count < routes().size(); ++count) {
        const int place = (first + count) % routes().size();
        const vec2 at = routes().position_of(place);
        // Height counts double: with 400 apart, places on one level need 400 between them, but one
        // straight above another needs only 200.
        const auto is_near = [&](vec2 other) { return length({other.x - at.x, 2 * (other.y - at.y)}) < apart; };
        if (ways[place] != drive::route_map::unreachable && std::ranges::none_of(found, is_near)) found.push_back(at);
    }
    return found;
}

void map_fixture::put_player_at(vec2 place) {
    hero().place_at(place);
    // Without this he would carry his old motion into the new place.
    hero().set_speed(0);
    game().view_corner = place - view_centre;
    play(seconds / 2);
}

}  // namespace gravewick
