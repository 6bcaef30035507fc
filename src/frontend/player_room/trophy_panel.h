#pragma once

#include "frontend/player_room/carousel_panel.h"

namespace gravewick {

/// Shows what each trophy asks for, and which have been earned.
class trophy_panel final : public carousel_panel {
public:
    static constexpr kind_of<trophy_panel, room_panel> kind{"trophy_panel"};

    trophy_panel();

private:
    void on_create() override;
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
