#include "frame/game.h"

namespace gravewick {

void game::post_fair_score(const std::string& name, double score) {
    if (match.cheater) return;
    if (choices.cheat_money != 0) return device().show_message_box("cheater");
    highscore_send(*this, name, score);
}

void game::begin_frame() {
    if (dialog.window && dialog.kind == dialog_kind::text_input) input().keep_keys_for_typing();
}

void game::begin_room() {
    device().debug_log("entering " + std::string(room()->name));
    match = {};
    dialog = {.plea = dialog.plea};  // The window and the inventory belong to the room they were opened in.
    input().forget_typed();          // Or the letters typed in a menu would reach the cheats of the match after it.
    device().set_cursor_visible(true);
}

}  // namespace gravewick
