/*
 * Turns a pending question into a dialog, polled until it is answered, and carries out the reset
 * on the first answer. The skill reset works on the save file and then brings the profile's
 * balance into line.
 */
#include "frontend/menus/reset_question.h"

#include "frame/dialogs/dialogs.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

constexpr int skill_reset_cost = 3;

void reset_skills(game& game) {
    save_file& data = game.data();
    // One point per level above the first: level 5 gives back 4.
    data.write("rank", "skillpoints", game.profile.rank_level - 1);
    for (int skill = 1; skill <= skill_count; ++skill) data.write("rank", numbered("skill", skill), 0);
    // The balance comes from the save, and the floor at 0 keeps the cost from making it negative.
    game.profile.vok_points = std::max(0, data.whole("rank", "points", 0) - skill_reset_cost);
    data.write("rank", "points", game.profile.vok_points);
}

}  // namespace

void reset_question::poll(game& game) {
    const auto confirmed = [&](std::string_view text) {
        const dialog_answer answer = dialog_question(game, text);
        if (answer != dialog_answer::none) question = reset_kind::none;
        return answer == dialog_answer::first;
    };

    if (question == reset_kind::none) return;
    if (question == reset_kind::profile) {
        if (confirmed("Are you sure?#This will reset ALL your data!")) reset_profile(game);
    } else if (game.profile.vok_points < skill_reset_cost) {
        // Dropped first, so that the next poll does not raise the message again.
        question = reset_kind::none;
        dialog_message(game, "Not enought (3) VOK-Points!");
    } else if (confirmed("Are you sure?#This will reset your skill points!#(Cost: 3 VOK-P)")) {
        reset_skills(game);
    }
}

}  // namespace gravewick
