#pragma once

#include <string>
#include <string_view>

namespace server {

/// Names Gravewick on a score server. It is no secret and guards nothing.
inline constexpr std::string_view gravewick_game_id = "731905284";

/// What a server tells its players, apart from their scores. Commas go out as semicolons.
struct site {
    std::string game_id{gravewick_game_id};
    std::string news = "Welcome to Gravewick! Play SURVIVAL and carve your name into the highscores.";
    std::string latest_version = "1.2.5";
    std::string note = "Thanks for playing!";  ///< Shown under the update notice.
};

}  // namespace server
