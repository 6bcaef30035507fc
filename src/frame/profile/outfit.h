#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/game.h"

/// What the player and the companions wear.
namespace gravewick {

// Not counting item 0, which everybody owns.
inline constexpr int total_hair_amount = 48;
inline constexpr int total_torso_amount = 48;

/// The colours that trousers come in. The first stands for the survivor's own.
inline constexpr std::array p_color{colours::black,     colours::green,  colours::blue,    colours::aqua,
                                    colours::red,       colours::grey,   colours::fuchsia, colours::lime,
                                    colours::dark_grey, colours::maroon, colours::yellow,  colours::white,
                                    colours::silver,    colours::purple, colours::navy,    colours::teal};

struct outfit {
    int hair = 0;   ///< A frame of `spr_hair`; 0 is none.
    int torso = 0;  ///< A frame of `spr_player_torso`; 0 is none.
    std::optional<colour> pants{};
};

/// None for the palette's first colour.
inline std::optional<colour> dye_of(colour pants) {
    return pants == p_color.front() ? std::nullopt : std::optional(pants);
}

outfit player_outfit(const profile_state& profile);

// Companions are numbered from 1.
outfit companion_outfit(game& game, int number);
std::string companion_name(game& game, int number);
std::string default_companion_name(int number);
/// The key under [clothing]: 2 and "hair" give "b2_hair".
std::string companion_key(int number, std::string_view what);

}  // namespace gravewick
