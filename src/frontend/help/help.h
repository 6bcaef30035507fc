#pragma once

#include <vector>

#include "frame/game_object.h"
#include "frontend/help/help_text.h"

namespace gravewick {

/// The long page of help. Its y is how far it has been scrolled, by dragging, flinging or the left stick.
class help final : public game_object {
public:
    static constexpr kind_of<help, game_object> kind{"help"};

private:
    enum slot { allow_dragging };

    void on_create() override;
    void step() override;
    void draw(canvas& canvas) override;

    void follow_pointer();
    void glide();
    void draw_controls(canvas& canvas) const;

    std::vector<help_passage> passages;
    double anchor = 0;  ///< The page's y at the press.
    double origin = 0;  ///< The pointer's y at the press.
    double fling_distance = 0;
    double hold_factor = 0;  ///< Grows while the page is held, and brakes the fling.
    bool flinging = false;
};

}  // namespace gravewick
