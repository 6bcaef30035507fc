/*
 * Runs the prompt that names the player or a companion, and stores the answer. A caller repeats
 * ask_figure_name frame by frame until it returns true; the answer then goes to name_player or
 * name_companion, which differ in what they do with a name that does not fit. A player's answer is
 * also compared with a short table of magic names, whose grants change the running game.
 */
#include "frontend/player_room/figure_names.h"

#include "engine/text.h"
#include "frame/dialogs/dialogs.h"
#include "frame/profile/outfit.h"
#include "frontend/player_room/wardrobe.h"

namespace gravewick {
namespace {

constexpr std::size_t longest_name = 10;

constexpr double vault_money = 10000;
constexpr int plenty = 999;
constexpr int chainsaw_id = 5;

/// A player name that does something when it is typed. Those that are too long for a name do only that.
struct magic_name {
    std::string_view name;
    std::string_view reply;
    void (*grant)(game& game);
};

void crown(game& game) {
    game.profile.rank_level = game.profile.vok_points = plenty;
    game.data().write("rank", "skillpoints", plenty);
}

constexpr std::array<magic_name, 4> magic_names{{
    {"bankvaultpour", "YOU FILTHY CHEATER! HERE'S YOUR MONEY!",
     [](game& game) { game.choices.cheat_money = vault_money; }},
    {"UR A KING42", "Hello.. God..", crown},
    {"RIPPERSHOWOFF", "Just, don't kill me with that saw, allright?",
     [](game& game) { game.choices.cheat_weapon = chainsaw_id; }},
    {debug_name, "Debug mode ON", [](game& game) { game.profile.vok_points = plenty; }},
}};

// The bound is inclusive: ten characters pass, eleven fail, and so does an empty answer.
bool is_name(std::string_view text) { return !text.empty() && count_characters(text) <= longest_name; }

// The match is exact, including case. "UR A KING42" has eleven characters, so it runs crown but
// leaves rank_name alone, and the final write stores the old name again.
void name_player(game& game, const std::string& text) {
    for (const magic_name& magic : magic_names) {
        if (text != magic.name) continue;
        game.device().show_message_box(magic.reply);
        magic.grant(game);
    }
    if (is_name(text)) game.profile.rank_name = text;
    game.data().write("rank", "name", game.profile.rank_name);
}

// An unfit name puts the companion back to its default, whereas the player keeps the previous
// name.
void name_companion(game& game, int number, const std::string& text) {
    game.data().write("clothing", companion_key(number, "name"), is_name(text) ? text : default_companion_name(number));
}

}  // namespace

std::string figure_name(game& game, int figure) {
    return figure == player_figure ? game.profile.rank_name : companion_name(game, figure);
}

bool ask_figure_name(game& game, int figure) {
    const std::string_view prompt = figure == player_figure ? "What is your name?(must be under 10 symbols)"
                                                            : "What is your friends name?(must be under 10 symbols)";
    // No answer yet: nothing is stored, and the caller has to ask again in the next frame.
    if (dialog_string(game, prompt, figure_name(game, figure)) == dialog_answer::none) return false;
    if (figure == player_figure) {
        name_player(game, game.dialog.string_val);
    } else {
        name_companion(game, figure, game.dialog.string_val);
    }
    return true;
}

}  // namespace gravewick
