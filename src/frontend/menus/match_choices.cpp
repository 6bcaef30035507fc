/*
 * Holds the rules behind the mode room's buttons: which game mode a button stands for, whether the
 * player's rank opens it, and how many companions may come along. The results go into the game's
 * choices. A refusal leaves those choices as they were and, if there is something to explain,
 * opens a dialog.
 */
#include "frontend/menus/match_choices.h"

#include <algorithm>
#include <array>

#include "baked/rooms.h"
#include "baked/sounds.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

// The first rank that may enter: 19 is still locked, 20 is not.
constexpr int challenge_rank = 20;

constexpr std::array<mode_row, 3> modes{{
    {menu_button_code::survival, game_mode::survival, "SURVIVAL:##TRADITIONAL GAMEPLAY WITH#ONLINE HIGHSCORES!",
     "            SURVIVAL:##TRADITIONAL GAMEPLAY#WITH ONLINE HIGHSCORES!"},
    {menu_button_code::wwz, game_mode::wwz,
     "WEEKEND WITH ZOMBIES:##GET YOUR RANK UP, EARN VOK-POINTS#AND UNLOCK SOME STUFF!",
     "   WEEKEND WITH ZOMBIES:##GET YOUR RANK UP, EARN#VOK-POINTS AND UNLOCK#NEW CONTENT!"},
    {menu_button_code::challenge, game_mode::challenge,
     "CHALLENGE:##LET'S SEE HOW GOOD YOU REALLY ARE... ALONE#(WINNING CUPS EARNS YOU VOK-POINTS!)",
     "           CHALLENGE:##LET'S SEE HOW GOOD#YOU REALLY ARE... ALONE#(WIN VOK-POINTS!)"},
}};

constexpr std::string_view too_weak =
    "Sorry, but challenge mode is not for the weak ones.#Challenge mode will be unlocked in level 20.";

constexpr std::string_view no_phone =
    "Need some backup?#In this zombie apocalypse, you simply don't have any friends.#"
    "There are some survivors, like you, though, but you need#a way to contact them. You can find some old mobile "
    "phones#hidden in the levels. With the found phones,#you are able to call some backup if you like.";

}  // namespace

const mode_row* mode_of(menu_button_code button) {
    const auto* found = std::ranges::find(modes, button, &mode_row::button);
    return found == modes.end() ? nullptr : found;
}

bool is_locked(const game& game, game_mode mode) {
    return mode == game_mode::challenge && game.profile.rank_level < challenge_rank;
}

void choose_mode(game& game, game_mode mode) {
    if (is_locked(game, mode)) {
        dialog_message(game, too_weak);
        return;
    }
    game.choices.gamemode = mode;
    game.go_to(room_select_map);
}

void change_companions(game& game, int step) {
    const int wanted = game.choices.botti + step;
    // The pad handler calls this with a step of 0 while the stick rests, so that case must end
    // before the sound is played. Going past either end of the range is ignored without a message.
    if (step == 0 || wanted < 0 || wanted > max_companions) return;
    // With 2 phones found and 2 companions, a step of 1 wants 3 and brings the message, provided
    // max_companions allows 3. Going down is never refused here, even from a number above the
    // phones found.
    if (wanted > game.profile.found_bots && step > 0) {
        dialog_message(game, no_phone);
        return;
    }
    play_sound(game, snd_shotgun_reload);
    game.choices.botti = wanted;
}

}  // namespace gravewick
