#pragma once

#include <string>
#include <string_view>

#include "frame/game.h"

/// Buying with VOK-Points. The buyer stores what was bought in the same frame, so that it reaches the disk together
/// with the new balance.
namespace gravewick {

inline constexpr std::string_view too_few_points = "Not enought VOK-Points!";

/// Takes the price from the balance and stores that, or else shows the refusal.
bool pay_vok_points(game& game, int price, std::string_view refusal = too_few_points);

/// The sound and the pulse of a shop's till.
void ring_up(game& game);

/// The balance that a price would leave, as a question names it.
std::string points_left(const game& game, int price);

/// The yes-or-no question before a purchase.
class purchase {
public:
    enum class closing { next_frame, at_once };
    explicit purchase(closing when = closing::next_frame) : closes_at_once_(when == closing::at_once) {}

    /// A balance below the price gets the refusal in place of the question.
    void offer(game& game, int price, std::string question, std::string_view refusal = too_few_points);
    /// Once a frame. True in the frame in which the player says yes and pays.
    bool paid(game& game);

private:
    bool closes_at_once_;
    bool ask = false;
    int cost = 0;
    std::string question_;
};

}  // namespace gravewick
