#pragma once

#include <string>
#include <string_view>

#include "frame/game_object.h"

namespace gravewick {

/// The use prompt: the hint at the bottom of the view through which everything in a map is bought or used. It shows
/// only in frames in which something asks for it, and rests after a use, so that one press is taken once.
class message final : public game_object {
public:
    static constexpr kind_of<message, game_object> kind{"message"};

    /// Shows the hint for this frame, and tells whether the player uses `thing` now.
    bool check_use(const instance& thing, std::string_view hint);

private:
    enum slot { rest };

    void on_create() override;
    void draw(canvas& canvas) override;
    bool can_press() const { return !armed(rest); }
    bool use_pressed() const;

    std::string text;
};

/// Whether the player is near enough to use it.
bool within_reach(game& game, const instance& thing);

inline bool check_use(game& game, const instance& thing, std::string_view hint) {
    return game.one<message>().check_use(thing, hint);
}

/// 100 and "open" give "100$#Click to open".
std::string price_hint(int price, std::string_view action);

/// Offers something for match money while the player is within reach. True when he has just paid for it.
bool offer_for_sale(game& game, const instance& thing, int price, std::string_view action = "buy");

}  // namespace gravewick
