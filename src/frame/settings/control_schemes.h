#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The settings screen: the switches, and on touch devices the choice of sticks. Every change is stored at once. The
/// console has neither.
class control_schemes final : public game_object {
public:
    static constexpr kind_of<control_schemes, game_object> kind{"control_schemes"};

private:
    void on_input() override;
    void draw(canvas& canvas) override;

    void choose_scheme(vec2 finger);
    void toggle(std::string_view key);
    bool can_vibrate() const;

    void draw_schemes(canvas& canvas) const;
};

}  // namespace gravewick
