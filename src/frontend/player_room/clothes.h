#pragma once

#include <array>
#include <optional>

#include "frontend/player_room/room_panel.h"
#include "frontend/player_room/wardrobe.h"
#include "frontend/purchase.h"

namespace gravewick {

/// Dresses and names the player and the companions. Whatever is owned is put on as soon as it is shown; the rest is
/// only tried on until it has been bought.
class clothes final : public room_panel {
public:
    static constexpr kind_of<clothes, room_panel> kind{"clothes"};

    clothes();

private:
    void on_create() override;
    void on_press(vec2 point) override;
    void read_pad(const gamepad& pad) override;
    void update() override;
    void draw(canvas& canvas) override;

    int item(garment kind) const { return preview_.at(code_of(kind)); }
    bool locked(garment kind) const { return !owns(game(), kind, item(kind)); }
    /// Off the console every row has its arrows and its price button.
    bool has_controls(std::optional<garment> row) const;
    vec2 price_place(garment kind) const;

    void show_figure(int figure);
    void step_figure(int way);
    void step_item(garment kind, int way);
    void offer(garment kind);
    void open_name_prompt();
    void click_under_pointer() const;

    void draw_model(canvas& canvas) const;
    void draw_row(canvas& canvas, garment kind) const;
    void draw_name_bar(canvas& canvas) const;

    int target = player_figure;     ///< Who is being dressed.
    std::array<int, 3> preview_{};  ///< By garment.
    int pressed_arrow_ = 0;         ///< The way of the figure arrow that is held down.
    bool ask_name = false;
    purchase purchase_{purchase::closing::at_once};
    garment offered_{};

    int selected_part = 1;    ///< The gamepad's row: the name bar, then the garments.
    stick_latch pad_changeh;  ///< For steps left and right.
};

}  // namespace gravewick
