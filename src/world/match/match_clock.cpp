/*
 * Holds the counting that a match does once a second, called from the timers of level_counter.
 * Play time moves on with each call, while the bonuses and the counts tied to the hero wait during
 * a pause. Results go straight into the match state, the signals and the profile.
 */
#include "world/match/match_clock.h"

#include <array>

#include "frame/ally_parent.h"
#include "frame/awards/awards.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

constexpr int seconds_per_minute = 60;
constexpr int minutes_per_hour = 60;
constexpr int stuck_seconds = 30;

struct time_trophy {
    int hours;
    trophy_id trophy;
};
constexpr std::array<time_trophy, 4> time_trophies{{
    {1, trophy_id::one_hour},
    {5, trophy_id::five_hours},
    {10, trophy_id::ten_hours},
    {15, trophy_id::fifteen_hours},
}};

void advance(play_time& time) {
    // Each unit carries into the next only when it is full: 0:59:59 becomes 1:00:00.
    if (++time.seconds < seconds_per_minute) return;
    time.seconds = 0;
    if (++time.minutes < minutes_per_hour) return;
    time.minutes = 0;
    ++time.hours;
}

void count_second_of_play(game& game) {
    match_signals& signals = game.match.signals;
    // The test for above 0 keeps a finished countdown at 0, so the kills are cleared once, as it
    // runs out.
    if (signals.giga_sec > 0 && --signals.giga_sec == 0) game.match.giga_kills = 0;
    if (++signals.stand_still > stuck_seconds) award_trophy(game, trophy_id::stuck);
}

void count_down(bonus_clock& clock, double& bonus) {
    // The bonus ends on reaching 0, but the clock is not idle yet. That extra count leaves the HUD
    // time to shrink the icon.
    if (clock.seconds != bonus_clock::idle && --clock.seconds == 0) bonus = 0;
}

}  // namespace

void count_second(game& game) {
    if (!game.paused() && game.match.hero && game.match.hero->is_up()) count_second_of_play(game);

    play_time& time = game.profile.time;
    store_play_time(game.data(), time);
    advance(time);
    for (const time_trophy& each : time_trophies) {
        if (time.hours >= each.hours) award_trophy(game, each.trophy);
    }
}

bool count_down_bonuses(game& game) {
    match_state& match = game.match;
    if (!game.paused()) {
        count_down(match.signals.abc, match.temp_grip);
        count_down(match.signals.abcd, match.adrenaline);
    }
    return match.signals.abc.seconds != bonus_clock::idle || match.signals.abcd.seconds != bonus_clock::idle;
}

}  // namespace gravewick
