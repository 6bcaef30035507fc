#pragma once

#include <string_view>

#include "frame/profile/profile.h"
#include "frontend/player_room/room_panel.h"

namespace gravewick {

/// The player's record, as a page that fills the view. It belongs to no tab.
class rank_shower final : public room_panel {
public:
    static constexpr kind_of<rank_shower, room_panel> kind{"rank_shower"};

    rank_shower();

private:
    void on_create() override;
    void draw(canvas& canvas) override;

    std::string_view rank;  ///< The title.
    marksmanship counts_;
};

}  // namespace gravewick
