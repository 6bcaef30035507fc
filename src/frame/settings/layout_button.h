#pragma once

#include "frame/game_object.h"
#include "frame/profile/touch_layout.h"

namespace gravewick {

/// One of a match's touch buttons in the layout editor, where it is dragged over a grid.
class layout_button final : public game_object {
public:
    static constexpr kind_of<layout_button, game_object> kind{"layout_button"};

    explicit layout_button(touch_button which) : button(which) {}

    std::string_view kind_name() const override;

    const touch_button button;

private:
    void on_create() override;
    void on_input() override;
    void step() override;
    void draw(canvas& canvas) override;

    bool selected = false;
};

}  // namespace gravewick
