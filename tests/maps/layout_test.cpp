/*
 * Compares the furnishing of the maps with what the game expects, on two levels: the placements in
 * the room data, counted by placed, and the instances that exist once visit has entered a room.
 * The plans table fixes doors and odd pads for three maps, while the city is checked by its spawn
 * places, and the remaining tests go through the whole `maps` list. Moving a door's spawns, or
 * adding a door to a planned map, means changing its row here as well.
 */
#include "maps/map_fixture.h"
#include "play/sources/weapon_parent.h"
#include "world/objects/jumper.h"
#include "world/waves/spawners.h"

namespace gravewick {
namespace {

using testing::ElementsAreArray;

// What one door should carry. The spawns are compared as whole vectors, so their order counts too.
struct door_row {
    std::vector<vec2> spawns;
    bool trap = false;
};

// The size is a lower limit, so a room may grow without a change here. Doors and pad powers,
// however, must match in number and in the order in which the game lists the instances.
struct map_plan {
    room_id room;
    vec2 least_size;
    std::vector<door_row> doors;
    std::vector<double> odd_pad_powers;
};

// clang-format off
const std::vector<map_plan> plans{
    {map_test, {2750, 1150},
     {{{{864, 384}, {1152, 128}}},
      {{{800, 640}}, true},
      {{{320, 272}}},
      {{{864, 384}, {1680, 80}, {1152, 128}}},
      {{{864, 384}, {1488, 352}, {1152, 128}}},
      {{{352, 864}, {800, 640}}},
      {{{800, 640}, {1424, 656}}},
      {{{1424, 656}, {1840, 624}}},
      {{{1488, 352}, {1840, 624}}},
      {{{1840, 624}, {2192, 144}, {2224, 320}, {2240, 640}}},
      {{{1680, 80}, {2192, 144}, {2224, 320}, {2240, 640}}},
      {{{1536, 1056}, {2656, 880}}},
      {{{352, 864}, {704, 1008}}},
      {{{704, 1008}, {1536, 1056}}},
      {{{2192, 144}, {2224, 320}, {2240, 640}, {2656, 880}}}},
     {11}},
    {map_factory, {2600, 1100},
     {{{{864, 528}}, true},
      {{{1424, 256}}},
      {{{352, 160}}},
      {{{1472, 128}}},
      {{{1440, 432}}},
      {{{2160, 624}, {2208, 1008}, {2512, 496}}},
      {{{1632, 976}}}},
     {10}},
    {map_carneval, {5350, 1250},
     {{{{352, 1051}}},
      {{{2016, 674}, {2112, 432}}},
      {{{2929, 745}, {2727, 1140}, {3296, 896}}},
      {{{5248, 112}}},
      {{{5184, 272}}},
      {{{4128, 682}}},
      {{{4704, 672}, {4608, 512}}},
      {{{1248, 747}}, true},
      {{{2400, 1151}, {1456, 1056}}},
      {{{3968, 1028}}},
      {{{3936, 95}}},
      {{{4864, 132}}},
      {{{3952, 402}}}},
     {}},
};
// clang-format on

auto placed(room_id room, std::string_view kind) {
    // Reads the room data alone, so the room need not be visited. Kinds are compared by name, and
    // a name that no placement bears simply counts 0.
    return std::ranges::count(room->placements, kind, &placement::kind);
}

class layout : public game_test {};

TEST_F(layout, doors_and_pads_are_set_up_as_planned) {
    for (const map_plan& plan : plans) {
        SCOPED_TRACE(plan.room->name);
        visit(plan.room);
        EXPECT_GE(plan.room->size.x, plan.least_size.x);
        EXPECT_GE(plan.room->size.y, plan.least_size.y);

        // An assertion rather than an expectation, because the loop below would run past the end
        // of the rows if there were more doors than planned.
        ASSERT_EQ(count<door>(), plan.doors.size());
        // row moves in step with the doors. The row++ in the last expectation advances it, so any
        // further check of the same door has to go before that one.
        for (auto row = plan.doors.begin(); const door& each : game().all<door>()) {
            EXPECT_EQ(each.spawns, row->spawns) << text_of(each.position);
            EXPECT_EQ(each.trap_door, row++->trap) << text_of(each.position);
        }
        std::vector<double> odd_powers;
        for (const jumper& pad : game().all<jumper>()) {
            // A default jumper sets the standard, so the plan names only pads that differ from it:
            // one of 11 in map_test, none in map_carneval.
            if (pad.powerr != jumper().powerr) odd_powers.push_back(pad.powerr);
        }
        EXPECT_THAT(odd_powers, ElementsAreArray(plan.odd_pad_powers));
    }
}

TEST_F(layout, each_map_stops_the_menu_music_and_plays_its_own_unless_a_touch_device_is_silenced) {
    struct row {
        platform_kind platform;
        int sound;
        bool music;
    };
    // The stored sound setting of 0 silences touch alone; the desktop row has the same 0 and still
    // expects music.
    for (const row& each :
         {row{platform_kind::touch, 1, true}, {platform_kind::touch, 0, false}, {platform_kind::desktop, 0, true}}) {
        boot(each.platform);
        // Stored after boot and before the first visit, so the setting is in place when the map
        // starts its music.
        store("settings", "sound", each.sound);
        for (const map_entry& map : maps) {
            // Started again for each map, since otherwise there would be nothing for the visit to
            // stop and the check would pass by itself.
            game().audio().loop(snd_menu);
            visit(map.room);
            EXPECT_FALSE(game().audio().playing(snd_menu));
            EXPECT_EQ(game().audio().playing(map.map_music), each.music) << map.name;
        }
    }
}

TEST_F(layout, the_doors_of_the_city_take_spawn_places) {
    visit(map_city);
    EXPECT_GE(count<door>(), 8);
    // At least one place for each door, because the doors here bring no spawns of their own.
    EXPECT_GE(count<spawn_place>(), count<door>());
    int traps = 0;
    for (const door& each : game().all<door>()) {
        EXPECT_TRUE(each.spawns.empty());
        traps += each.trap_door ? 1 : 0;
    }
    EXPECT_EQ(traps, 1);
}

TEST_F(layout, every_map_is_furnished) {
    for (const map_entry& map : maps) {
        SCOPED_TRACE(map.name);
        // Goes through the list of offers itself, so a new offer fails here until each map has a
        // placement for it.
        for (const wall_offer& offer : wall_offers) EXPECT_GE(placed(map.room, offer.kind_name), 1) << offer.kind_name;
        for (const char* kind : {"fridge", "upgrade_machine", "bot_creator", "zombie_spawn"}) {
            EXPECT_EQ(placed(map.room, kind), 1) << kind;
        }
        EXPECT_GE(placed(map.room, "fridge_place"), 4);
        EXPECT_GE(placed(map.room, "jumper"), 2);
        // Either kind of light will do, and one of each is enough.
        EXPECT_GE(placed(map.room, "lamp") + placed(map.room, "cave_light"), 2);
        EXPECT_EQ(placed(map.room, "mobile_phone"), map.hides_phone ? 1 : 0);
        for (const char* kind : {"spaceshot", "spaceshot_activate"}) {
            EXPECT_EQ(placed(map.room, kind), map.room == map_carneval ? 1 : 0) << kind;
        }

        visit(map.room);
        // A second of play lets the view take its place before the check that a zombie entering at
        // the zombie_spawn would appear out of sight.
        run(frames_per_second);
        EXPECT_FALSE(game().view().overlaps(walker_body.moved(one<zombie_spawn>().position)));
    }
    // These need to be on one map at least, and not all on the same one.
    for (const char* kind : {"waldo_wc", "clown_easter", "police_car_crash", "water_block", "darkness"}) {
        EXPECT_TRUE(std::ranges::any_of(maps, [&](const map_entry& map) { return placed(map.room, kind) > 0; }))
            << kind;
    }
}

// For a position at x 864 the space that must be clear runs from 842 to 880. The floor may lie
// anywhere within five terrain cells below the feet.
TEST_F(layout, every_spawn_position_has_room_for_the_largest_tank_above_a_floor) {
    // It starts up to 6 pixels left of the position.
    constexpr rect room_needed{-22, walker_body.top, 16, walker_body.bottom};
    // A floor for zombies, who fall through those that only stop the player.
    constexpr rect fall{walker_body.left, walker_body.bottom, walker_body.right, walker_body.bottom + 5 * terrain_cell};
    for (const map_entry& map : maps) {
        visit(map.room);
        // Gathers all three sources, since the maps differ in which they use: the city's doors
        // have no spawns and rely on spawn_place, while the planned maps list theirs on the doors.
        std::vector<vec2> positions{one<zombie_spawn>().position};
        for (const spawn_place& place : game().all<spawn_place>()) positions.push_back(place.position);
        for (const door& each : game().all<door>()) std::ranges::copy(each.spawns, std::back_inserter(positions));
        for (const vec2 at : positions) {
            EXPECT_FALSE(game().overlapping<solid_parent>(room_needed.moved(at))) << map.name << text_of(at);
            EXPECT_TRUE(game().overlapping<solid_parent>(fall.moved(at)))
                << map.name << text_of(at) << " has no floor beneath it";
        }
    }
}

}  // namespace
}  // namespace gravewick
