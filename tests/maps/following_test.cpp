#include <map>

#include "maps/map_fixture.h"
#include "world/companions/bot.h"

namespace gravewick {
namespace {

constexpr double far_away = 200;
/// What he may wait for one that has strayed far: a few seconds before it sends its scout, and the long way round.
constexpr int longest_wait_for_one = 45 * frames_per_second;

/// Companions with nothing to do, left to follow a player who goes from place to place and stays there a while.
class followed : public map_fixture {
protected:
    static constexpr double stir = 16;  ///< Less than this is standing still.
    /// One that has lost its way waits a few seconds before it sends its scout, and as long before it calls back a
    /// scout that it cannot follow.
    static constexpr int longest_rest = 10 * seconds;
    /// He walks off for 10 s at a time, often to the other end of the map, faster than they can follow.
    static constexpr int longest_absence = 90 * seconds;
    static constexpr int walk = 10 * seconds;
    /// Long enough to tell one that is slow to come from one that never comes.
    static constexpr int stay = 60 * seconds;

    /// A scout that leads it back to him is no errand of its own.
    bool busy(const bot& companion) {
        return !companion.is_up() || companion.reviving || companion.sight.see_enemy || !hero().is_up();
    }

    /// He walks to place after place and stays at each, and they follow him.
    void go_round() {
        open_everything();
        for (const vec2 place : areas(long_form() ? 150 : 400)) {
            pilot->destination = walker_body.moved(place);
            watch_companions(walk);
            pilot->destination.reset();
            watch_companions(stay);
        }
        RecordProperty("longest away from him as he stands",
                       std::to_string(longest_wait.frames / seconds) + " s, to " + longest_wait.where);
    }

    /// Plays on, and notes each companion that stands idle far from him, or stays far from him, for too long, and the
    /// longest that any stays free and far from him while he stands.
    void watch_companions(int frames) {
        const bool he_stands = !pilot->destination;
        for (int frame = 0; frame < frames; ++frame) {
            play(1);
            for (const bot& companion : game().all<bot>()) {
                watch& its = watches_[companion.id()];
                const bool idle = !busy(companion) && distance(companion.position, hero().position) > far_away;
                if (!idle || distance(companion.position, its.spot) >= stir) {
                    its.spot = companion.position;
                    its.rest = 0;
                }
                its.absence = idle ? its.absence + 1 : 0;
                its.wait = idle && he_stands ? its.wait + 1 : 0;
                const std::string where = text_of(companion.position) + " while he is at " + text_of(hero().position);
                if (++its.rest == longest_rest) stuck.push_back("stands at " + where);
                if (its.absence == longest_absence) stuck.push_back("stays away at " + where);
                if (its.wait > longest_wait.frames) longest_wait = {its.wait, where};
            }
        }
    }

    std::vector<std::string> stuck;
    struct wait {
        int frames = 0;
        std::string where{};  ///< At its end, or as far as it went.
    } longest_wait;

private:
    struct watch {
        vec2 spot;
        int rest = 0;     ///< Frames idle on that spot,
        int absence = 0;  ///< idle far from him,
        int wait = 0;     ///< and idle far from him while he stands.
    };
    std::map<int, watch> watches_;  ///< By companion.
};

INSTANTIATE_TEST_SUITE_P(maps, followed, testing::ValuesIn(cases_of({map_test, map_city, map_factory, map_carneval})),
                         name_of);

TEST_P(followed, companions_with_nothing_to_do_always_come_back_to_a_player_who_walks_off) {
    begin_quietly(3);
    go_round();
    EXPECT_EQ(stuck, std::vector<std::string>{});
    EXPECT_LE(longest_wait.frames, longest_wait_for_one) << longest_wait.where;
}

TEST_P(followed, companions_come_back_between_fights_to_a_player_who_walks_off) {
    begin(3);
    pilot->roams = false;
    go_round();
    EXPECT_EQ(stuck, std::vector<std::string>{});
    EXPECT_LE(longest_wait.frames, longest_wait_for_one) << longest_wait.where;
}

/// The police station, where he stands in the cells.
class in_the_cells : public map_fixture {
protected:
    static constexpr vec2 in_a_cell{1400, 672};
    static constexpr vec2 at_the_door{1269, 672};  ///< Of the cells, closed: a wall too high to jump, 2 px away.
    static constexpr vec2 upstairs{1228, 160};     ///< Beside a hole in the floor with a pad below it.
    static constexpr vec2 far_below{1905, 1052};   ///< In the sewer.
};

INSTANTIATE_TEST_SUITE_P(maps, in_the_cells, testing::ValuesIn(cases_of({map_test})), name_of);

TEST_P(in_the_cells, a_companion_does_not_hop_at_their_closed_door) {
    begin_quietly(1);
    autoplay(false);
    put_player_at(in_a_cell);
    bot& companion = one<bot>();
    companion.place_at(at_the_door);
    int frames_aloft = 0;  ///< At the door: roaming off, it climbs what lies farther along.
    for (int frame = 0; frame < 30 * seconds; ++frame) {
        play(1);
        const bool there = companion.position.x > at_the_door.x - terrain_cell;
        if (there && companion.position.y < at_the_door.y - 1) ++frames_aloft;
    }
    EXPECT_LT(frames_aloft, seconds);
}

TEST_P(in_the_cells, a_companion_comes_upstairs_from_far_below) {
    begin_quietly(1);
    game().remove_all<door>();
    autoplay(false);
    put_player_at(upstairs);
    bot& companion = one<bot>();
    companion.place_at(far_below);
    int frames = 0;
    for (; frames < 2 * longest_wait_for_one && distance(companion.position, hero().position) > far_away; ++frames) {
        play(1);
    }
    RecordProperty("seconds", std::to_string(frames / seconds));
    EXPECT_LE(frames, longest_wait_for_one);
}

}  // namespace
}  // namespace gravewick
