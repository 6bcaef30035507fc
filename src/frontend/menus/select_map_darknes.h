#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The slow fade to black behind which the chosen map is entered.
class select_map_darknes final : public game_object {
public:
    static constexpr kind_of<select_map_darknes, game_object> kind{"select_map_darknes"};

    room_id map;  ///< Setting it starts the fade.

private:
    void on_create() override;
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
