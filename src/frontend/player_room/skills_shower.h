#pragma once

#include <array>

#include "frontend/player_room/room_panel.h"

namespace gravewick {

/// Spends the skill points that promotions bring, one for each level of a skill.
class skills_shower final : public room_panel {
public:
    static constexpr kind_of<skills_shower, room_panel> kind{"skills_shower"};
    static constexpr int rows = 7;

    skills_shower();

private:
    void on_create() override;
    void on_press(vec2 point) override;
    void read_pad(const gamepad& pad) override;
    void draw(canvas& canvas) override;

    bool can_raise(int row) const;
    void raise(int row);
    void store_skills() const;
    void draw_row(canvas& canvas, int row) const;

    std::array<int, rows> skill{};  ///< The levels, by row.
    int skill_points = 0;
    int sselect = 0;  ///< The gamepad's row.
};

}  // namespace gravewick
