/*
 * Creating the object starts the fade, and two timers then carry the round. The first swaps the
 * map's track for the boss loop and creates the tank; the second swaps them back and removes the
 * object. That second timer is armed by wind_down, which the tank's on_destroy reaches through
 * end_boss_round.
 */
#include "world/waves/boss_music.h"

#include "frame/maps.h"
#include "play/player/player.h"
#include "world/waves/spawners.h"
#include "world/zombies/tank.h"

namespace gravewick {
namespace {

constexpr int fade_milliseconds = 900;
constexpr int entrance_delay = 30;
constexpr int aftermath_frames = 50;

constexpr int first_boss_round = 10;
constexpr int rounds_between_bosses = 8;
constexpr int boss_leeway = 2;

void schedule_boss(game& game, int around_round) {
    game.match.next_boss = around_round + game.random().whole(-boss_leeway, boss_leeway);
}

}  // namespace

void boss_music::on_create() {
    const map_entry* map = current_map(game());
    map_music = (map ? *map : maps.front()).map_music;
    audio().fade(map_music, 0, fade_milliseconds);
    arm(enter_tank, entrance_delay);
}

void boss_music::on_timer(int slot) {
    if (slot == enter_tank) {
        audio().stop(map_music);
        audio().loop(snd_music_boss);
        if (const instance* gate = entrance_nearest(game(), one<player>().position)) create<tank>(gate->position);
        return;
    }
    audio().stop(snd_music_boss);
    // The track starts again from silence, so the fade has a volume to climb from.
    audio().set_volume(map_music, 0);
    audio().loop(map_music);
    audio().fade(map_music, 1, fade_milliseconds);
    remove();
}

void boss_music::wind_down() {
    audio().fade(snd_music_boss, 0, fade_milliseconds);
    arm(back_to_map_music, aftermath_frames);
}

void schedule_first_boss(game& game) { schedule_boss(game, first_boss_round); }

void end_boss_round(game& game) {
    // Counts from the round in which the tank dies: killed in round 13, it puts the next one
    // around 21.
    schedule_boss(game, game.match.level + rounds_between_bosses);
    if (auto* director = game.first<boss_music>()) director->wind_down();
}

}  // namespace gravewick
