/*
 * Takes VOK-Points in two stages. `offer` checks the balance and arms the question; `paid` repeats
 * the question each frame until it is answered, and a yes takes the price from the profile and
 * writes the new balance to the save.
 */
#include "frontend/purchase.h"

#include "baked/sounds.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"

namespace gravewick {
namespace {

bool afford_or_refuse(game& game, int price, std::string_view refusal) {
    // A balance equal to the price is enough and leaves 0.
    if (game.profile.vok_points >= price) return true;
    dialog_message(game, refusal);
    return false;
}

}  // namespace

bool pay_vok_points(game& game, int price, std::string_view refusal) {
    if (!afford_or_refuse(game, price, refusal)) return false;
    game.profile.vok_points -= price;
    game.data().write("rank", "points", game.profile.vok_points);
    return true;
}

void ring_up(game& game) {
    play_sound(game, snd_buy);
    play_vibration(game, haptic::pulse);
}

std::string points_left(const game& game, int price) { return std::to_string(game.profile.vok_points - price); }

void purchase::offer(game& game, int price, std::string question, std::string_view refusal) {
    ask = afford_or_refuse(game, price, refusal);
    cost = price;
    question_ = std::move(question);
}

bool purchase::paid(game& game) {
    if (!ask) return false;
    const dialog_answer answer = dialog_question(game, question_);
    // Any answer ends the question, so one offer cannot be paid twice.
    ask = answer == dialog_answer::none;
    if (!ask && closes_at_once_) close_dialog(game);
    // The balance is checked again here, as it may have changed since the offer.
    return answer == dialog_answer::first && pay_vok_points(game, cost);
}

}  // namespace gravewick
