/*
 * Measures how well the companions do their work on every map: reaching a player who is down,
 * holding the early rounds, and keeping the count of those alive correct. The rescue cases empty
 * the map of doors and spawners, put player and companions in chosen places, down the player and
 * wait for him to stand up or die. The longer tests play whole matches from several seeds instead
 * and compare the counts after each frame.
 */
#include <array>

#include "baked/rooms.h"
#include "frame/maps.h"
#include "support/match_test.h"
#include "world/companions/bot.h"
#include "world/objects/spaceshot.h"
#include "world/waves/door.h"
#include "world/waves/spawners.h"

namespace gravewick {
namespace {

/// A dozen places to stand, spread over a map, in the order of a walk through it.
using tour = std::array<vec2, 12>;

// clang-format off
constexpr std::array<tour, maps.size()> tours{{
    {{{912, 160}, {1552, 160}, {2416, 160}, {3216, 288}, {1840, 448}, {2256, 640},
      {3184, 832}, {2704, 896}, {1936, 1056}, {1104, 1024}, {624, 1024}, {1488, 672}}},
    {{{304, 736}, {1264, 896}, {1936, 928}, {2896, 896}, {3184, 672}, {2544, 640},
      {2160, 672}, {2000, 352}, {1712, 352}, {1360, 352}, {1616, 672}, {1040, 672}}},
    {{{848, 256}, {1360, 128}, {1936, 224}, {1072, 608}, {1552, 608}, {1936, 608},
      {2352, 608}, {2768, 512}, {2992, 896}, {2576, 960}, {2128, 1056}, {1648, 1056}}},
    {{{848, 768}, {208, 1088}, {2032, 1088}, {2544, 1152}, {2992, 768}, {2224, 608},
      {3568, 864}, {4176, 128}, {4720, 160}, {5360, 128}, {4208, 704}, {4720, 1056}}},
}};
// clang-format on

class rescue_test : public match_test {
protected:
    // Starting the match puts the doors and spawners there, so they can be removed only
    // afterwards. With them gone, neither a closed way nor a zombie can decide whether the rescue
    // succeeds.
    void begin_in_empty_open_map(room_id room, int companions) {
        start_match(room, game_mode::survival, companions);
        game().remove_all<door>();
        game().remove_all<zombie_spawn>();
        game().remove_all<spawn_here>();
    }

    /// Downs the player, and runs until he stands again or has bled out.
    bool is_rescued() {
        hero().hp = 0;
        // The wait also ends when he dies, or fails after 1100 frames. The check after it tells a
        // rescue from a death.
        return run_until([&] { return hero().is_up() || hero().health.died; }, 1100) && hero().is_up();
    }
};

// The parameter is an index into both maps and tours, so the two have to keep the same order and
// length.
class companions_on_map : public rescue_test, public testing::WithParamInterface<int> {
protected:
    const map_entry& map() const { return maps.at(GetParam()); }

    bool rescued_at(vec2 place) {
        hero().place_at(place);
        // Moves the view along, so that the player is at its centre from the first frame.
        game().view_corner = place - view_centre;
        run(10);
        return is_rescued();
    }
};

TEST_P(companions_on_map, reach_the_downed_player_in_nine_cases_of_ten) {
    boot();
    const tour& places = tours.at(GetParam());
    int cases = 0;
    std::vector<std::string> failures;
    const auto attempt = [&](int companions, vec2 place, std::optional<vec2> from) {
        begin_in_empty_open_map(map().room, companions);
        // A place inside a wall would make the rescue meaningless. The assertion leaves only this
        // lambda, so the test fails but goes on with the next case.
        ASSERT_TRUE(game().free_of_solids(walker_body.moved(place))) << place.x << "," << place.y;
        // Without a starting place the companions stay where they entered the map.
        for (bot& each : game().all<bot>()) each.place_at(from.value_or(each.position));
        ++cases;
        if (!rescued_at(place)) failures.push_back(testing::PrintToString(std::tuple(companions, place.x, place.y)));
    };
    // From where they enter the map, and from the places before and after.
    for (const int companions : {1, 3}) {
        // Twelve places reached from the entrance, and eleven stretches walked in both directions,
        // make 34 cases, or 68 with one and with three companions.
        for (std::size_t stop = 0; stop < places.size(); ++stop) {
            attempt(companions, places[stop], std::nullopt);
            if (stop > 0) attempt(companions, places[stop], places[stop - 1]);
            if (stop > 0) attempt(companions, places[stop - 1], places[stop]);
        }
    }
    RecordProperty("rescued", std::to_string(cases - failures.size()) + " of " + std::to_string(cases));
    // Multiplied instead of divided, to stay with whole numbers: of 68 cases 6 may fail, since 60
    // is within 68 and 70 is not.
    EXPECT_LE(std::ssize(failures) * 10, cases) << testing::PrintToString(failures);
}

TEST_P(companions_on_map, three_clear_the_early_rounds_for_an_idle_player) {
    const auto miscounted = [&] { return std::ranges::count_if(game().all<bot>(), &bot::is_up) != match().alive_bots; };
    // The seed is set before boot(), so that each pass plays a different match.
    for (seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        boot();
        start_match(map().room, game_mode::survival, 3);
        // A death or a wrong count ends the wait as well, so this alone proves little. The two
        // checks below tell which of the ends it was.
        EXPECT_TRUE(run_until([&] { return match().level > 3 || hero().health.died || miscounted(); }, 5000));
        EXPECT_FALSE(miscounted());
        EXPECT_GT(match().level, 3);
    }
}

/// Whether one is revived depends on whether another runs into it, so a match may pass without; another seed or two
/// makes sure that both ends are seen.
TEST_P(companions_on_map, keep_count_of_those_alive_as_they_go_down_are_revived_and_bleed_out) {
    constexpr int last_seed = 4;
    int downs = 0;
    int revivals = 0;
    std::ptrdiff_t gone = 0;
    // Stops early once a revival has been seen and a match has lost all three. Downs and revivals
    // add up over the seeds, while gone starts anew with each match.
    for (seed = 1; seed <= last_seed && (revivals == 0 || gone < 3); ++seed) {
        SCOPED_TRACE(seed);
        boot();
        start_match(map().room, game_mode::survival, 3);
        // The handle turns false when its companion has left the game, and up holds his state in
        // the frame before.
        struct member {
            handle<bot> companion;
            bool up = true;
        };
        std::vector<member> party;
        for (bot& each : game().all<bot>()) party.push_back({each});
        gone = 0;
        for (int frame = 0; frame < 40000 && !party.empty(); ++frame) {
            run();
            ASSERT_EQ(std::ranges::count_if(game().all<bot>(), &bot::is_up), match().alive_bots) << frame;
            // Those who are gone have to leave the list first, because the loop below goes through
            // every handle that remains.
            gone += std::erase_if(party, [](const member& each) { return !each.companion; });
            for (member& each : party) {
                if (std::exchange(each.up, each.companion->is_up()) != each.up) ++(each.up ? revivals : downs);
            }
        }
        // The number the match began with does not fall as companions die, only alive_bots does.
        EXPECT_EQ(match().bots, 3);
        RecordProperty("downs, revivals, gone by seed " + std::to_string(seed),
                       testing::PrintToString(std::tuple(downs, revivals, gone)));
    }
    EXPECT_GT(revivals, 0);
    EXPECT_EQ(gone, 3);
}

class companions_at_the_lift : public rescue_test {
protected:
    /// Buys a ride, with the companion left behind, and goes down that many frames into it.
    bool rescued_from_ride(int frames, vec2 companions_place) {
        begin_in_empty_open_map(map_carneval, 1);
        auto& lift = one<spaceshot>();
        // The lift has to be called down before a ride can be bought, and it gets 60 frames to
        // arrive.
        lift.call_down();
        run(60);
        hero().place_at(lift.position);
        match().money = spaceshot::fare;
        run(10);
        tap(key::e);
        // The fare is gone, so the ride has been paid for.
        EXPECT_EQ(match().money, 0);
        run(frames);
        // Moved only now, so that the companion cannot come closer during the ride and each case
        // starts from the place given.
        one<bot>().place_at(companions_place);
        run(10);
        EXPECT_TRUE(hero().box().overlaps(lift.box())) << "he is aboard";
        return is_rescued();
    }
};

TEST_F(companions_at_the_lift, reach_a_downed_player_whom_it_carries_away) {
    boot();
    for (const vec2 place : {vec2{848, 768}, {3568, 864}, {4176, 128}}) {
        // Twelve moments of the ride, from 0 to 440 frames, for each of three places give 36
        // cases. Unlike in the walk through the maps, not one may fail.
        for (int frames = 0; frames < 480; frames += 40) {
            EXPECT_TRUE(rescued_from_ride(frames, place)) << frames << " from " << place.x;
        }
    }
}

// The end of the range is left out, so the last index is that of the last map. The room's name
// becomes part of the test's name, and has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(each, companions_on_map, testing::Range<int>(0, maps.size()),
                         [](const auto& info) { return std::string(maps.at(info.param).room->name); });

}  // namespace
}  // namespace gravewick
