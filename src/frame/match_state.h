#pragma once

#include <string>

#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/paths.h"
#include "frame/awards/trophy_banner.h"
#include "frame/choices.h"

namespace gravewick {

class ally_parent;

/// A power-up that runs out, counted in seconds.
struct bonus_clock {
    static constexpr int duration = 10;
    static constexpr int idle = -1;

    int seconds = idle;  ///< Passes 0, where the bonus ends and its icon shrinks away, before it goes idle.
    double prize_scale = 0;
    double fade_scale = 0;
};

/// The mailbox of `level_counter`: what the rest of a match asks it to do or to show.
struct match_signals {
    /// Starts the red flash of a wound.
    void flash_hurt() { hurt = 1; }
    void announce_gun(std::string_view name) {
        newgun_name = name;
        new_gun = true;
    }
    void promote(std::string text, cup_level with_cup = cup_level::none) {
        promotion = std::move(text);
        cup = with_cup;
        promoted = true;
    }
    void start_bonus(bonus_clock& clock) {
        clock = {.seconds = bonus_clock::duration};
        bonus_started = true;
    }

    bool ask = false;  ///< The pause menu is wanted, or open.

    bool new_round = true;  ///< For as long as the round banner runs.
    double xx = 640;        ///< The round banner's slide.

    double hurt = 0;  ///< The opacity of the red flash.
    double revive_alpha = 0;
    double bfg_white = 0;  ///< The opacity of the D.O.M.'s flash.

    bool new_gun = false;
    std::string newgun_name{};
    bool promoted = false;
    std::string promotion{};
    cup_level cup = cup_level::none;
    trophy_banner banner{};
    std::string dead_string{};  ///< The epitaph.

    bonus_clock abc{};   ///< The damage bonus.
    bonus_clock abcd{};  ///< Adrenaline.
    bool bonus_started = false;

    int stand_still = 0;  ///< Seconds for which the player has not moved.
    int giga_sec = 0;     ///< Seconds left in which GiGaGirlGannon kills add up.
};

/// All that belongs to one match. Every room starts with a fresh one.
struct match_state {
    /// Pays if the money suffices.
    bool spend(double price) {
        if (money < price) return false;
        money -= price;
        return true;
    }
    /// Adds to the damage bonus and restarts its clock.
    void add_grip(double damage) {
        temp_grip += damage;
        signals.start_bonus(signals.abc);
    }

    engine::handle<ally_parent> hero{};  ///< The player, for code that knows no more of him than this.

    int level = 0;  ///< The round.
    double money = 0;
    double points = 0;  ///< The SURVIVAL score.
    int door_cost = 100;

    int total_zombies = 0;  ///< Still to be killed in this round: the live ones and the queue.
    int active_zombies = 0;
    int unactive_zombies = 0;  ///< The queue.
    int active_zombielimit = 0;
    int next_boss = 0;  ///< The round in which the next tank comes.

    int bots = 0;  ///< Companions taken into the match.
    int alive_bots = 0;

    double adrenaline = 0;  ///< Added to the speed of the weapon's animation in every frame.
    double temp_grip = 0;   ///< Added to the damage of the player's bullets.

    int giga_kills = 0;
    int flame_kills = 0;
    int crawlers = 0;
    bool cheater = false;

    bool performance = true;
    bool bloodandgore = true;
    bool effects = true;
    bool flyingheads = true;

    // Live counts that keep the cheap things few.
    int gore_count = 0;
    int flames = 0;
    int ammo_stuff = 0;  ///< Casings and hopping shells.

    engine::path_grid grid{};
    engine::handle<engine::particle_system> p_general{};
    match_signals signals{};
};

}  // namespace gravewick
