#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/stage.h"
#include "frame/awards/daily_mission.h"
#include "frame/choices.h"
#include "frame/configuration.h"
#include "frame/dialogs/dialog_state.h"
#include "frame/match_state.h"
#include "frame/profile/profile_state.h"

namespace gravewick {

using namespace engine;

inline constexpr vec2 view_size{480, 320};
inline constexpr vec2 view_centre = view_size / 2;

/// What the menus have chosen for the next match.
struct menu_choices {
    game_mode gamemode = game_mode::survival;
    int botti = 0;                           ///< Companions to take along.
    room_id last_room{};                     ///< Where BACK leads from the player room.
    std::optional<daily_mission> mission{};  ///< None until the mode room has drawn or loaded today's.
    double cheat_money = 0;
    int cheat_weapon = 0;  ///< The weapon id that slot 2 starts with.
};

struct online_state {
    // The fields of the last score table, news and version replies.
    std::vector<std::string> leaderboard{};
    std::vector<std::string> game_info{};
    std::vector<std::string> game_version{};

    std::string nimi{};       ///< The name of the last post.
    std::string nimi_time{};  ///< Its score.

    bool Auth = false;  ///< Logged in to the social network.
    bool AskedForLogin = false;
};

/// The one thing that a match needs from the front end.
using highscore_sender = void (*)(game& game, const std::string& name, double score);

/// One run of the game, from its start-up until it ends or restarts.
class game final : public stage {
public:
    game(const repertoire& repertoire, const engine::ports& ports, save_area& saves, std::uint64_t seed,
         configuration settings)
        : stage(repertoire, ports, saves, seed), config(std::move(settings)) {}

    bool on(platform_kind platform) const { return config.platform == platform; }
    bool in_mode(game_mode mode) const { return choices.gamemode == mode; }
    bool has_perk(perk_id perk) const { return profile.perk_selected == perk; }
    /// Play stands still while a dialog or the inventory is open. Timers keep counting.
    bool paused() const { return dialog.ask_question(); }

    /// The pad that all gamepad input is read from.
    const gamepad& pad() { return input().pad(controller); }
    /// The same on the console; elsewhere a pad that nobody touches.
    const gamepad& console_pad() { return input().pad(on(platform_kind::console) ? controller : no_controller); }

    /// The profile store.
    save_file& data() const { return saves().file("data.dat"); }

    /// Leaves a match for the main menu, by way of a fresh start-up that reloads the profile.
    void quit_match() {
        audio().stop_all();
        restart_game();
    }

    /// Posts the score, unless the match was cheated.
    void post_fair_score(const std::string& name, double score);

    static constexpr int no_controller = -1;

    configuration config;
    profile_state profile;
    menu_choices choices;
    match_state match;
    dialog_state dialog;
    online_state online;
    int controller = no_controller;
    highscore_sender highscore_send = nullptr;

private:
    void begin_frame() override;
    void begin_room() override;
};

}  // namespace gravewick
