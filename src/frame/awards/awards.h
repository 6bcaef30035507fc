#pragma once

#include "frame/awards/trophies.h"
#include "frame/game.h"

/// What a match pays out. It goes to the stored balance at once; the menus see it after the next start-up.
namespace gravewick {

void award_vok_points(game& game, int amount, points_notice notice = points_notice::shown);

inline bool has_trophy(const game& game, trophy_id id) { return game.profile.trophy.at(code_of(id)); }

enum class trophy_pay { its_reward, nothing };

/// Does nothing when the profile already has that trophy.
void award_trophy(game& game, trophy_id id, trophy_pay pay = trophy_pay::its_reward);

struct cup_row {
    cup_level cup;
    int round;
    std::string_view notice;
};

inline constexpr std::array<cup_row, 4> challenge_cups{{
    {cup_level::bronze, 10, "Bronze!"},
    {cup_level::silver, 15, "Silver!"},
    {cup_level::gold, 25, "Gold!"},
    {cup_level::best, 30, "You are the best of the best!"},
}};

/// In CHALLENGE, awards every cup of this map whose round has been reached.
void check_challenge_cups(game& game);

}  // namespace gravewick
