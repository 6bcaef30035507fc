#pragma once

#include <string>

#include "frame/game_object.h"

namespace gravewick {

/// A line at the bottom left of the view that rises as it fades.
class debug_check_text final : public game_object {
public:
    static constexpr kind_of<debug_check_text, game_object> kind{"debug_check_text"};
    explicit debug_check_text(std::string_view line) : mytext(line) {}

private:
    void on_create() override;
    void step() override { make_room(); }
    void draw(canvas& canvas) override;
    void make_room();

    std::string mytext;
};

inline void debug_text(game& game, std::string_view line) { game.create<debug_check_text>({}, line); }

}  // namespace gravewick
