#pragma once

#include <string>

/// One small task a day, paid in VOK-Points. Days are told apart by the day of the month alone.
namespace gravewick {

class game;

enum class mission_kind { kills, headshots, money, round };

struct daily_mission {
    /// The text that the mode room shows.
    std::string task() const;

    mission_kind mission_type{};
    int task_amount = 0;
};

/// What a match has to show toward a mission, apart from its money and round.
struct mission_progress {
    int kills = 0;
    int headshots = 0;
};

/// Whether today's mission has been accomplished.
bool daily_done(game& game);

/// Sets `menu_choices::mission`: today's stored one, a new one, or none when today's is accomplished.
void choose_daily_mission(game& game);

/// Pays the reward if the mission is set, still open and met.
void daily_ingame(game& game, const mission_progress& progress);

}  // namespace gravewick
