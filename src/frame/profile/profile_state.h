#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "frame/choices.h"

namespace gravewick {

/// The player name that turns the console's frame-rate line on.
inline constexpr std::string_view debug_name = "PeekMode";

struct play_time {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The part of the profile that is kept in memory, with a new player's values. The rest is read from the store when
/// it is needed. Whoever changes a field writes its key as well.
struct profile_state {
    /// The experience at which the next rank is reached.
    int xp_for_next_rank() const { return rank_level * rank_level * 5; }

    std::string rank_name = "stranger";
    int rank_level = 1;
    int rank_xp = 2;     ///< One more than the experience gathered toward the next rank.
    int vok_points = 1;  ///< The menus' balance. Awards in a match go to the store alone, to be loaded after it.
    int kills = 0;
    play_time time{};
    double accuracy = 0;  ///< Steadiness of aim, from the rank at start-up.

    perk_id perk_selected = perk_id::none;
    std::array<bool, 12> perk{};  ///< Owned, by perk id.
    std::array<bool, 26> trophy{};

    // By map entry.
    std::array<cup_level, 8> cha{};
    std::array<bool, 4> content_m{true};  ///< Unlocked.
    std::array<bool, 3> map_bot{};        ///< The map's phone has been found.
    int found_bots = 0;

    int clothing_hair = 0;
    int clothing_torso = 0;
    engine::colour pants_color{};  ///< Black for the survivor's own trousers.

    // These outlast a reset.
    stick_scheme control_scheme = stick_scheme::fixed_sticks;
    bool vibration = true;
    bool pointsgiven = false;  ///< The reward for a feed post has been taken.
    bool likeus = false;       ///< The reward for a like has been taken.
};

}  // namespace gravewick
