#pragma once

#include <string>

#include "engine/text.h"
#include "frame/profile/profile_state.h"

/// The player's record as the mode room and the rank sheet both word it.
namespace gravewick {

inline std::string xp_text(const profile_state& profile) {
    return std::to_string(profile.rank_xp - 1) + " / " + std::to_string(profile.xp_for_next_rank());
}

inline std::string clock_text(const play_time& time) {
    return std::to_string(time.hours) + ":" + std::to_string(time.minutes) + ":" + std::to_string(time.seconds);
}

inline std::string blood_text(const profile_state& profile) {
    constexpr double gallons_per_kill = 237.43;
    return engine::number_text(profile.kills * gallons_per_kill) + " gallons.";
}

}  // namespace gravewick
