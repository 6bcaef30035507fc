#include <map>

#include "maps/map_fixture.h"
#include "world/companions/bot.h"

namespace gravewick {
namespace {

/// Companions with nothing to do, left to follow a player who goes from place to place.
class followed : public map_fixture {
protected:
    static constexpr double far_away = 200;
    static constexpr double stir = 16;  ///< Less than this is standing still.
    /// A companion that cannot get past a wall roams off at random; this would be an unlucky run of draws.
    static constexpr int longest_rest = 40 * seconds;

    /// A scout that leads it back to him is no errand of its own.
    bool busy(const bot& companion) {
        return !companion.is_up() || companion.reviving || companion.sight.see_enemy || !hero().is_up();
    }

    /// Plays on, and notes each companion that stands idle far from him for too long.
    void watch_companions(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            play(1);
            for (const bot& companion : game().all<bot>()) {
                rest& its = rests_[companion.id()];
                const bool idle = !busy(companion) && distance(companion.position, hero().position) > far_away;
                if (!idle || distance(companion.position, its.spot) >= stir) its = {companion.position};
                if (++its.frames == longest_rest) {
                    stuck.push_back(text_of(companion.position) + " while he is at " + text_of(hero().position));
                }
            }
        }
    }

    std::vector<std::string> stuck;

private:
    struct rest {
        vec2 spot;
        int frames = 0;
    };
    std::map<int, rest> rests_;  ///< By companion.
};

INSTANTIATE_TEST_SUITE_P(maps, followed, testing::ValuesIn(cases_of({map_test, map_city, map_factory, map_carneval})),
                         name_of);

TEST_P(followed, companions_never_stand_idle_far_from_a_player_who_walks_off) {
    begin_quietly(3);
    open_everything();
    for (const vec2 place : areas(long_form() ? 150 : 400)) {
        pilot->destination = walker_body.moved(place);
        watch_companions(10 * seconds);
        pilot->destination.reset();
        watch_companions(10 * seconds);
    }
    EXPECT_EQ(stuck, std::vector<std::string>{});
}

}  // namespace
}  // namespace gravewick
