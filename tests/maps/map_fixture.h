#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/headless/autoplay/route_map.h"
#include "frame/maps.h"
#include "play/player/player.h"
#include "support/game_test.h"
#include "world/waves/door.h"

namespace gravewick {

/// Whether GRAVEWICK_LONG is set, as `./check long` does it: more seeds, more places and more rounds.
bool long_form();

struct map_case {
    room_id room;
    int seed;
};
inline void PrintTo(const map_case& each, std::ostream* out) { *out << each.room->name << ", seed " << each.seed; }

/// Each map once, or with several seeds in the long form.
std::vector<map_case> cases_of(std::initializer_list<room_id> rooms);
std::string name_of(const testing::TestParamInfo<map_case>& info);

std::string text_of(vec2 point);

/// A match on a real map, with the autoplayer at the controls of an immortal player. In every frame that `play` runs,
/// whoever leaves the room or sticks in the terrain fails the test.
class map_fixture : public game_test, public testing::WithParamInterface<map_case> {
protected:
    static constexpr int seconds = frames_per_second;
    static constexpr int longest_lull = 90 * seconds;

    void begin(int companions = 0);
    /// The same, but the round brings no zombies and never ends, and he waits for orders.
    void begin_quietly(int companions = 0);

    player& hero() { return one<player>(); }
    const drive::route_map& routes() { return routes_.value(); }

    void play(int frames);
    [[nodiscard]] bool play_until(const std::function<bool()>& done, int limit);

    /// He goes there on his own feet, and pays his way.
    [[nodiscard]] testing::AssertionResult walk_to(const rect& goal);
    /// He opens one of the doors that he can get to, by the seed's choice, or switches the lift on. False once nothing
    /// of the kind is left.
    bool open_next_area();
    void open_everything();
    /// Places to stand that are `apart` from each other, and together cover all that is open to him.
    std::vector<vec2> areas(double apart);
    /// Without the walk, and with the view upon him.
    void put_player_at(vec2 place);

private:
    drive::route_map::distances open_ways();
    void watch(instance& walker);

    std::optional<drive::route_map> routes_;
    random_source dice_{0};
    std::map<int, int> frames_in_terrain_;  ///< By instance.
};

}  // namespace gravewick
