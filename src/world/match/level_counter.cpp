/*
 * Runs a match from its creation on: on_create fills the shared match state, builds the path grid
 * and starts the clock, and step then does the bookkeeping. Other code raises flags in the match
 * signals, such as bonus_started, new_round and ask, and step answers them here. Two timer slots
 * count seconds: the clock always arms itself again, the bonus timer only while a bonus is left.
 */
#include "world/match/level_counter.h"

#include <array>
#include <utility>

#include "frame/awards/awards.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/maps.h"
#include "play/player/player.h"
#include "world/companions/bot_creator.h"
#include "world/match/match_clock.h"
#include "world/objects/lights.h"
#include "world/terrain.h"
#include "world/waves/boss_music.h"

namespace gravewick {
namespace {

constexpr double start_money = 50;
constexpr double money_per_sponsor = 10;
constexpr int many_zombies = 15;
constexpr int few_zombies = 10;
constexpr double hurt_fade = 0.05;

constexpr int first_milestone = 20;
constexpr int last_milestone = 50;
constexpr int rounds_per_milestone = 10;
constexpr int reward_per_milestone = 2;

constexpr int rank_reward = 2;
constexpr std::array rank_trophies{std::pair(10, trophy_id::rank_10), std::pair(30, trophy_id::rank_30)};

}  // namespace

void level_counter::on_create() {
    depth = depths::hud;
    // With the sponsor skill at 3 and no cheat money, this comes to 50 + 10 * 3 = 80.
    match().money =
        start_money + game().choices.cheat_money + money_per_sponsor * one<player>().skill(skill_id::sponsor);
    schedule_first_boss(game());
    read_settings();
    build_path_grid();
    for (bot_creator& marker : all<bot_creator>()) marker.bring_companions();

    match().p_general = create<particle_system>({});
    match().p_general->depth = depths::particles;
    create<dark_overlay>({});
    start_music();
    // One frame, not a whole second: the first count comes right away, and on_timer spaces the
    // later ones.
    arm(clock_tick, 1);
}

void level_counter::read_settings() {
    match().performance = setting(game(), "performance");
    match().bloodandgore = setting(game(), "gore");
    match().effects = setting(game(), "effects");
    // The higher limit needs the performance setting and is not given on a console, whatever the
    // setting says.
    match().active_zombielimit = match().performance && !on(platform_kind::console) ? many_zombies : few_zombies;
}

void level_counter::build_path_grid() {
    // A new grid replaces the old one, so nothing stays blocked from before. Only obstacles that
    // exist at this moment are entered.
    match().grid = path_grid(game().room()->size, terrain_cell);
    for (const obstacle& block : all<obstacle>()) match().grid.block(block.box());
    for (const find_solid& marker : all<find_solid>()) match().grid.block(marker.box());
}

void level_counter::start_music() {
    audio().stop_all();
    const map_entry* map = current_map(game());
    // On desktop the music starts whatever the sound setting says; elsewhere the setting decides.
    // A room that is no map stays silent.
    if (map && (on(platform_kind::desktop) || setting(game(), "sound"))) audio().loop(map->map_music);
}

void level_counter::on_timer(int slot) {
    if (slot == clock_tick) {
        count_second(game());
        arm(clock_tick, frames_per_second);
    } else if (count_down_bonuses(game())) {
        arm(bonus_tick, frames_per_second);
    }
}

void level_counter::step() {
    if (input().system_pause()) signals().ask = true;
    // Reading the flag also lowers it, so one start arms the timer once.
    if (std::exchange(signals().bonus_started, false)) arm(bonus_tick, frames_per_second);
    // Money may be changed in fractions or below zero during a frame; this brings it back to a
    // whole sum of at least 0, so 12.6 becomes 13 and -3 becomes 0.
    match().money = std::max(0, rounded(match().money));
    signals().hurt = approach(signals().hurt, 0, hurt_fade);

    if (signals().new_round) {
        if (match().level == match().next_boss && !exists<boss_music>()) create<boss_music>({});
        pay_milestone();
    }
    check_challenge_cups(game());
    if (profile().rank_xp >= profile().xp_for_next_rank() && profile().rank_level < max_rank) rank_up();
    if (signals().ask) run_pause_menu();
}

void level_counter::pay_milestone() {
    const int round = match().level;
    const bool milestone = round >= first_milestone && round <= last_milestone && round % rounds_per_milestone == 0;
    // new_round can stay up for several steps, so the round is remembered and paid just once. The
    // exchange comes second in the condition so that ordinary rounds leave got_points alone. Round
    // 30 pays 2 * 30 / 10 = 6.
    if (milestone && std::exchange(got_points, round) != round) {
        award_vok_points(game(), reward_per_milestone * round / rounds_per_milestone);
    }
}

void level_counter::rank_up() {
    const int rank = ++profile().rank_level;
    // Points beyond the goal are dropped, not carried over, so one step gives one rank at the
    // most.
    profile().rank_xp = 1;
    store_rank(game());
    game().data().add("rank", "skillpoints", 1);
    award_vok_points(game(), rank_reward);
    play_sound(game(), snd_level_up);
    signals().promote("RANK " + std::to_string(rank) + "#" + std::string(rank_title(rank)));
    for (const auto& [needed, trophy] : rank_trophies) {
        if (rank == needed) award_trophy(game(), trophy);
    }
}

void level_counter::run_pause_menu() {
    const dialog_answer answer = dialog_question_ext(game(), "");
    // No answer keeps the request up, and the menu is asked again on the next step. Any answer
    // takes it down, and one that is neither second nor third does nothing more.
    signals().ask = answer == dialog_answer::none;
    if (answer == dialog_answer::second) game().restart_room();
    if (answer == dialog_answer::third) game().quit_match();
}

}  // namespace gravewick
