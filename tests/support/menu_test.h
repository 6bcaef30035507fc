#pragma once

#include "frontend/menus/menu_button.h"
#include "support/game_test.h"

namespace gravewick {

/// Finds its way through the menus as a player does.
class menu_test : public game_test {
protected:
    static constexpr vec2 yes{180, 205};
    static constexpr vec2 no{300, 205};
    static constexpr vec2 ok{240, 225};

    /// Waits until every button of the room is in its place.
    void settle() { run(40); }
    void open(room_id room) {
        visit(room);
        settle();
    }

    const menu_button* button(menu_button_code code) {
        for (const menu_button& each : game().all<menu_button>()) {
            if (each.button == code) return &each;
        }
        return nullptr;
    }

    /// Clicks a button, `offset` pixels right of its centre, and waits for whatever comes of it.
    void choose(menu_button_code code, double offset = 0) {
        ASSERT_TRUE(button(code));
        click(button(code)->position + vec2{offset, 0});
        settle();
    }

    bool in(room_id room) { return game().room() == room; }
};

}  // namespace gravewick
