#include "frame/awards/daily_mission.h"

#include <array>

#include "frame/awards/awards.h"

namespace gravewick {
namespace {

constexpr int reward = 4;

/// The amount is one of `steps` even steps from `least` on, plus up to `extra`.
struct mission_row {
    // The amount goes between these two texts.
    std::string_view before;
    std::string_view after;
    int least;
    int step;
    int steps;
    double extra;
};

constexpr std::array<mission_row, 4> missions{{
    {"Kill ", " zombies#in WWZ gamemode.", 50, 10, 6, 20},
    {"Get ", " headshots#in WWZ gamemode.", 50, 10, 6, 20},
    {"Own atleast ", " $ #in WWZ gamemode.", 500, 500, 3, 200},
    {"Get to round ", "#in WWZ gamemode.", 10, 5, 3, 5},
}};
constexpr int last_kind = missions.size() - 1;

bool is_today(game& game, std::string_view key) {
    // A missing key reads as 0, which is no day of a month, so it never counts as today.
    return game.data().whole("todo", key, 0) == game.device().today().day;
}

daily_mission daily_new_mission(game& game) {
    random_source& random = game.random();
    const int kind = random.whole(0, last_kind);
    const mission_row& row = missions.at(kind);
    // For kills with a step of 3 the base is 50 + 10 * 3 = 80, and an extra of 12 makes the task
    // 92.
    const int base = row.least + row.step * random.whole(0, row.steps - 1);
    const int amount = base + rounded(random.real(row.extra));

    game.data().write("todo", "task_given", game.device().today().day);
    game.data().write("todo", "mission_type", kind);
    game.data().write("todo", "task_amount", amount);
    return {mission_kind{kind}, amount};
}

daily_mission daily_load_mission(game& game) {
    // The range is that of the rows in `missions`, which `task` indexes with this kind.
    return {mission_kind{game.data().whole("todo", "mission_type", 0, {0, last_kind})},
            game.data().whole("todo", "task_amount", 0)};
}

double reached(const match_state& match, const mission_progress& progress, mission_kind kind) {
    switch (kind) {
        case mission_kind::kills: return progress.kills;
        case mission_kind::headshots: return progress.headshots;
        case mission_kind::money: return match.money;
        case mission_kind::round: break;
    }
    return match.level;
}

void complete_daily_mission(game& game) {
    // Clearing the choice and storing the day both bar a second payment. The caller's reference to
    // the mission is empty from here on.
    game.choices.mission.reset();
    game.data().write("todo", "last_day", game.device().today().day);
    game.match.signals.promote(" DAILY MISSION#-ACCOMPLISHED-");
    award_vok_points(game, reward);
}

}  // namespace

std::string daily_mission::task() const {
    const mission_row& row = missions.at(code_of(mission_type));
    return std::string(row.before) + std::to_string(task_amount) + std::string(row.after);
}

bool daily_done(game& game) { return is_today(game, "last_day"); }

void choose_daily_mission(game& game) {
    // Comes first, so that a finished day leaves no mission behind.
    game.choices.mission.reset();
    if (daily_done(game)) return;
    game.choices.mission = is_today(game, "task_given") ? daily_load_mission(game) : daily_new_mission(game);
}

void daily_ingame(game& game, const mission_progress& progress) {
    const std::optional<daily_mission>& mission = game.choices.mission;
    if (!mission || daily_done(game)) return;
    if (reached(game.match, progress, mission->mission_type) >= mission->task_amount) complete_daily_mission(game);
}

}  // namespace gravewick
