#pragma once

#include <array>
#include <string_view>

#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/game.h"

namespace gravewick {

/// A playable map. Its entry number also indexes the profile's cups, unlocks and phones.
struct map_entry {
    int entry;
    room_id room;
    std::string_view name;
    sound_id map_music;
    std::string_view score_table;
    bool hides_phone;
};

inline constexpr std::array<map_entry, 4> maps{{
    {0, map_test, "UNDEAD POLICE", snd_music_police, "VOK1", true},
    {1, map_city, "OUTDOOR ACTIVITY", snd_music_city, "VOK2", true},
    {2, map_factory, "DEAD MINES", snd_music_mines, "VOK3", true},
    {3, map_carneval, "DARK CARNIVAL", snd_music_carnival, "VOK4", false},
}};

/// Null in any other room.
inline const map_entry* current_map(const game& game) {
    for (const map_entry& map : maps) {
        if (map.room == game.room()) return &map;
    }
    return nullptr;
}

}  // namespace gravewick
