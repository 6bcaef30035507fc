/*
 * Pays out points, trophies and challenge cups, writing each to the stored data as it is won.
 * Trophies and cups are also marked in the profile in memory, which is what keeps a repeated call
 * from paying twice.
 */
#include "frame/awards/awards.h"

#include "frame/awards/vok_points_ingame.h"
#include "frame/maps.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

constexpr int cup_reward = 10;

}  // namespace

void award_vok_points(game& game, int amount, points_notice notice) {
    game.data().add("rank", "points", amount);
    if (notice == points_notice::shown) game.create<vok_points_ingame>({}).coins = amount;
}

void award_trophy(game& game, trophy_id id, trophy_pay pay) {
    if (has_trophy(game, id)) return;
    game.profile.trophy.at(code_of(id)) = true;
    game.data().write("trophys", std::to_string(code_of(id)), 1);

    const trophy_row& row = row_of(id);
    if (pay == trophy_pay::its_reward) award_vok_points(game, row.vok_points, row.notice);
    game.match.signals.banner.create_trophy(id);
    if (row.exports_profile) save_profile(game);
}

void check_challenge_cups(game& game) {
    const map_entry* map = current_map(game);
    if (!map || !game.in_mode(game_mode::challenge)) return;
    cup_level& won = game.profile.cha.at(map->entry);
    for (const cup_row& row : challenge_cups) {
        // Relies on the rows rising in both cup and round. A first check at round 25 passes
        // bronze, silver and gold in turn and pays 10 points for each; `won` refers into the
        // profile, so the next check skips them.
        if (won >= row.cup || game.match.level < row.round) continue;
        won = row.cup;
        game.data().write("challenges", std::to_string(map->entry), code_of(won));
        award_vok_points(game, cup_reward, points_notice::none);
        game.match.signals.promote(std::string(row.notice), won);
    }
}

}  // namespace gravewick
