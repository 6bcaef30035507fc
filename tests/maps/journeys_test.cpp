/*
 * Simulates journeys over real maps, each test run once for each map and seed it is instantiated
 * with. A test starts with begin or begin_quietly, then lets the autoplayer walk or takes the
 * controls with autoplay(false) and places the hero by hand. Time passes in play, directly or
 * through play_until and walk_to, so the fixture's watch for walkers stuck in the terrain adds its
 * failures to the expectations written here. Opened doors are gone from the game, so a test that
 * needs their boxes or the closed map has to read them first.
 */
#include <array>

#include "maps/map_fixture.h"
#include "play/sources/fridge.h"
#include "play/sources/upgrade_machine.h"
#include "play/sources/weapon_parent.h"
#include "play/weapons/handgun.h"
#include "world/companions/bot.h"
#include "world/objects/mobile_phone.h"
#include "world/objects/spaceshot.h"
#include "world/waves/spawners.h"
#include "world/zombies/tank.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

class on_every_map : public map_fixture {
protected:
    /// Where zombies may enter now.
    std::vector<vec2> entrances() {
        // The one zombie_spawn comes first, so the list is never empty. The spawn_here instances
        // are looked up anew on each call, as their number may differ after a door has opened.
        std::vector<vec2> found{one<zombie_spawn>().position};
        for (const spawn_here& point : game().all<spawn_here>()) found.push_back(point.position);
        return found;
    }

    struct visits {
        int came = 0;
        std::string missing{};  ///< Where the others were after a lull; empty if all came.
    };

    /// Sends a zombie from every entrance to a player who neither moves nor shoots.
    visits wait_for_zombies_at(vec2 place) {
        // With the autoplayer off he stays where he is put, so whoever arrives has found the way
        // to him.
        autoplay(false);
        put_player_at(place);
        for (const vec2 entrance : entrances()) game().create<zombie>(entrance, zombie_type::civilian);
        // This predicate also changes the game: it removes the visitor it finds, so nobody counts
        // twice. It takes one per call, and two who touch him in the same frame are counted by two
        // calls in a row.
        const auto one_arrives = [&] {
            auto* visitor = game().overlapping<zombie>(hero().box());
            if (visitor) visitor->remove();
            return visitor != nullptr;
        };
        visits result;
        while (count<zombie>() > 0 && play_until(one_arrives, longest_lull)) ++result.came;
        // Has to be read before remove_all, which takes away the zombies it lists.
        result.missing = stragglers();
        game().remove_all<zombie>();
        autoplay(true);
        pilot->roams = false;
        return result;
    }

    // Entries begin with a space, so the text can follow straight after a word such as "for", and
    // an empty string means that nobody is left.
    std::string stragglers() {
        std::string list;
        for (const zombie_parent& each : game().all<zombie_parent>()) {
            list += " " + text_of(each.position) + " from " + text_of(each.start);
        }
        return list;
    }
};

INSTANTIATE_TEST_SUITE_P(maps, on_every_map,
                         testing::ValuesIn(cases_of({map_test, map_city, map_factory, map_carneval})), name_of);

// He walks back home after each goal, so a drop that he can take but not climb again fails on the
// return.
TEST_P(on_every_map, the_player_opens_every_door_and_gets_to_everything_and_back) {
    begin_quietly();
    const rect home = hero().box();
    std::vector<rect> goals{one<fridge>().box(), one<upgrade_machine>().box()};
    // A fridge_place serves as a bare position here, so the goal is the box that he would fill if
    // he stood there.
    for (const fridge_place& each : game().all<fridge_place>()) goals.push_back(walker_body.moved(each.position));
    for (const weapon_parent& each : game().all<weapon_parent>()) goals.push_back(each.box());
    for (const mobile_phone& each : game().all<mobile_phone>()) goals.push_back(each.box());

    open_everything();
    for (const rect& goal : goals) {
        EXPECT_TRUE(walk_to(goal));
        EXPECT_TRUE(walk_to(home));
    }
    EXPECT_EQ(profile().found_bots, current_map(game())->hides_phone ? 1 : 0);

    // These are distances towards home from each place on the route map, for someone with nothing
    // to spend, so a player who has paid for his last door is not stranded.
    const auto ways_home = routes().to(routes().places_beside(home), {.money = 0});
    for (int place = 0; place < routes().size(); ++place) {
        EXPECT_NE(ways_home[place], drive::route_map::unreachable)
            << "no way home without money from " << text_of(routes().position_of(place));
    }
}

TEST_P(on_every_map, each_door_opens_spawn_points_beyond_it_as_he_first_comes_to_it) {
    begin_quietly();
    // On a map without a lift, first gives null and nothing is switched on.
    if (auto* lift = game().first<spaceshot>()) lift->activated = true;
    const std::optional<int> start = routes().place_at(hero().position);
    ASSERT_TRUE(start);
    // The doors stay shut throughout this test. With opens_doors the search passes through them as
    // far as the money allows, so the distances tell from which side he would come to each.
    const auto ways = routes().from(*start, {.money = match().money, .opens_doors = true});
    for (const door& gate : game().all<door>()) {
        const std::vector<int> sides = routes().places_beside(gate.box());
        // The place with the smallest distance marks the side he arrives on. std::ranges::min
        // needs at least one place beside the door.
        const auto first_reached = std::ranges::min(sides, {}, [&](int place) { return ways[place]; });
        ASSERT_NE(ways[first_reached], drive::route_map::unreachable) << text_of(gate.position);
        // Only the sign matters. For a door at x 700 first reached from 660 it is -40; a spawn at
        // 800 lies at +100, the product is negative, and so the spawn is beyond the door. One
        // straight above the door gives 0 and does not count.
        const double near_side = routes().position_of(first_reached).x - gate.position.x;

        std::vector<vec2> spawns = gate.spawns;
        // A door without spawns of its own is judged by the spawn_place nearest to it. If there is
        // none either, the list stays empty, any_of is false and the door fails.
        if (const auto* place = game().nearest<spawn_place>(gate.position); spawns.empty() && place) {
            spawns.push_back(place->position);
        }
        EXPECT_TRUE(std::ranges::any_of(spawns, [&](vec2 at) { return (at.x - gate.position.x) * near_side < 0; }))
            << "the door at " << text_of(gate.position) << " opens nothing beyond it from "
            << text_of(routes().position_of(first_reached));
    }
}

// The body holds no expectation: the failures come from watch, which play calls for him and his
// three companions after each frame.
TEST_P(on_every_map, running_and_jumping_at_random_never_ends_in_a_wall) {
    begin_quietly(3);
    open_everything();
    autoplay(false);
    // Seeded from the test case, so the key presses can be repeated.
    random_source whim(seed);
    for (const vec2 place : areas(long_form() ? 150 : 400)) {
        put_player_at(place);
        for (int moves = 0; moves < 20; ++moves) {
            // Each key is drawn anew for each move, then all four are held for 1 to 20 frames,
            // which makes at most 400 frames a place.
            for (const key each : {key::a, key::d, key::w, key::e}) input.set_key(each, whim.one_in(2));
            play(whim.whole(1, 20));
        }
    }
}

TEST_P(on_every_map, zombies_from_every_entrance_follow_him_through_each_door) {
    begin_quietly();
    // The body runs before the first door opens, so the starting area is tested too.
    // wait_for_zombies_at turns the autoplayer back on, which open_next_area needs for its walk.
    do {
        const vec2 place = hero().position;
        EXPECT_EQ(wait_for_zombies_at(place).missing, "") << text_of(place);
    } while (open_next_area());
}

TEST_P(on_every_map, zombies_reach_him_wherever_he_stays) {
    begin_quietly();
    open_everything();
    const std::vector<vec2> places = areas(long_form() ? 150 : 500);
    // A place is slow if zombies were still on their way when a lull ran out. One such place is
    // let through, plus one for every full twenty: 40 places allow 3.
    std::vector<std::string> slow_places;
    for (const vec2 place : places) {
        const visits seen = wait_for_zombies_at(place);
        EXPECT_GT(seen.came, 0) << "he is safe at " << text_of(place);
        if (!seen.missing.empty()) slow_places.push_back(text_of(place) + " waits for" + seen.missing);
    }
    // The tip of a ledge takes a lucky ride on a pad, so there the last of them may be late.
    EXPECT_LE(slow_places.size(), 1 + places.size() / 20) << testing::PrintToString(slow_places);
}

TEST_P(on_every_map, the_largest_tank_fits_through_every_door) {
    begin_quietly();
    std::vector<rect> doorways;
    // The boxes are copied because the doors themselves are removed before the tanks come.
    for (const door& each : game().all<door>()) doorways.push_back(each.box());
    game().remove_all<door>();
    autoplay(false);
    // Set before any tank is created, so that they are all made at this level.
    match().level = 30;
    for (const rect& doorway : doorways) {
        // The factor mirrors the scene. With 1 he stands 22 pixels right of the middle and the
        // tank starts 28 to the left and must get more than 16 past it; with -1 all of that is
        // reversed.
        for (const double way : {-1, 1}) {
            const vec2 middle{doorway.centre().x, doorway.bottom - walker_body.bottom};
            put_player_at(middle + vec2{way * 22, 0});
            auto& brute = game().create<tank>(middle);
            // A tank starts up to 6 pixels left of where it is created, so it is moved to its
            // exact starting point.
            brute.place_at(middle - vec2{way * 28, 0});
            EXPECT_TRUE(play_until([&] { return (brute.position.x - middle.x) * way > 16; }, 10 * seconds))
                << text_of(middle) << " stops it at " << text_of(brute.position);
            brute.remove();
        }
    }
}

TEST_P(on_every_map, rounds_pass_without_a_lull_and_tanks_come_and_die) {
    const int last_round = long_form() ? 30 : 13;
    constexpr std::array platforms{platform_kind::touch, platform_kind::desktop, platform_kind::console};
    // Has to precede begin, which boots the game. Seed 1 gives desktop without companions, seed 2
    // console with three, seed 3 touch without.
    config.platform = platforms.at(GetParam().seed % platforms.size());
    begin(GetParam().seed % 2 == 0 ? 3 : 0);
    bool upgraded = false;
    bool tank_came = false;
    bool tank_died = false;
    while (match().level <= last_round) {
        const double points = match().points;
        // Any change of the points ends the wait and starts a new limit, so a long match passes as
        // long as the score keeps moving.
        ASSERT_TRUE(play_until([&] { return match().points != points; }, longest_lull))
            << "in round " << match().level << " he is at " << text_of(hero().position)
            << ", and they:" << stragglers();
        upgraded |= one<handgun>().weapon.upgraded;
        tank_came |= game().exists<tank>();
        // Sampled once per change of the score. tank_came is updated first, and a tank counts as
        // dead once one has been seen and none exists. One still alive after the last round gets
        // another lull below.
        tank_died |= tank_came && !game().exists<tank>();
    }
    EXPECT_EQ(count<door>(), 0);
    EXPECT_TRUE(upgraded);
    EXPECT_TRUE(tank_died || (tank_came && play_until([&] { return !game().exists<tank>(); }, longest_lull)));
}

class at_the_carnival : public map_fixture {};

INSTANTIATE_TEST_SUITE_P(maps, at_the_carnival, testing::ValuesIn(cases_of({map_carneval})), name_of);

TEST_P(at_the_carnival, the_lift_carries_player_companion_and_zombie) {
    begin_quietly(1);
    // With the doors gone, the switch of the lift is the only kind of thing left for
    // open_next_area to choose.
    game().remove_all<door>();
    ASSERT_TRUE(open_next_area());
    auto& lift = one<spaceshot>();
    autoplay(false);
    put_player_at(lift.start + vec2{0, spaceshot::ally_seat});
    ASSERT_TRUE(play_until([&] { return lift.position == lift.start; }, 20 * seconds));

    auto& stowaway = game().create<zombie>(hero().position, zombie_type::swat);
    // Enough health to outlast the ride, whoever attacks it.
    stowaway.hp = 1e6;
    auto& companion = one<bot>();
    companion.place_at(hero().position);
    tap(key::e);
    ASSERT_TRUE(play_until(
        [&] {
            // play_until calls this before each frame, so the companion is healed and put back on
            // the lift all the way up.
            companion.hp = ally_parent::full_health;
            companion.position.x = lift.position.x;  // Left to itself, it strolls off the edge.
            return lift.position.y == spaceshot::top_stop;
        },
        20 * seconds));
    // y grows downwards, so a rider who has fallen off has a larger y than the bottom of the lift
    // and fails.
    for (const instance* rider : std::initializer_list<instance*>{&hero(), &companion, &stowaway}) {
        EXPECT_LT(rider->position.y, lift.box().bottom) << rider->kind_name() << text_of(rider->position);
    }
}

}  // namespace
}  // namespace gravewick
