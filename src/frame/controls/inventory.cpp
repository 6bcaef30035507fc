/*
 * Lets the player pick one of six defences and sets it down where he stands. on_input() and
 * read_gamepad() hand the picked cell to choose(), which stores it and arms a timer of one frame;
 * on_timer() then takes the item from the stock, deploys it and closes the picker. An empty choice
 * takes the same path and only closes. can_destroy holds back closing until the opener has been
 * released.
 */
#include "frame/controls/inventory.h"

#include "baked/fonts.h"
#include "baked/hud.h"
#include "play/deployables/barricade.h"
#include "play/deployables/landmine.h"
#include "play/deployables/turret.h"
#include "play/player/player.h"

namespace gravewick {
namespace {

// Cells are numbered down the first column and then down the second, in the order of their accessories.
constexpr int rows = 3;
constexpr int cells = 2 * rows;
constexpr vec2 panel_corner = view_centre - vec2{108, 80};
constexpr vec2 cell_size{86, 39};
constexpr vec2 grid_size{2 * cell_size.x, double{rows} * cell_size.y};
constexpr rect grid = rect::at(panel_corner + vec2{22, 30}, grid_size);
constexpr vec2 count_offset{65, 16};
constexpr vec2 highlight_border = uniform(1);
constexpr double highlight_alpha = 0.7;
enum picture_frame { panel, highlight };

// Relies on accessory_id listing the four turrets, the barricade and the landmine in a row: cell 4
// is the barricade.
accessory_id item_in(int cell) { return accessory_id{code_of(accessory_id::turret1) + cell}; }

vec2 corner_of(int cell) {
    const int column = cell / rows;
    return grid.top_left() + vec2{column * cell_size.x, cell % rows * cell_size.y};
}

std::optional<int> cell_at(vec2 point) {
    if (!grid.encloses(point)) return std::nullopt;
    const vec2 inside = point - grid.top_left();
    // The inverse of corner_of(), with both quotients cut to whole numbers: a point (100, 50)
    // inside the grid gives 1 * 3 + 1 = 4.
    return static_cast<int>(inside.x / cell_size.x) * rows + static_cast<int>(inside.y / cell_size.y);
}

}  // namespace

void inventory::on_create() {
    depth = depths::over_hud;
    game().dialog.inventory = this;
    can_destroy = opener_released();  // A tap shorter than a frame is over already.
}

bool inventory::opener_released() const {
    return input().released(key::i) || game().console_pad().released(pad_button::select);
}

void inventory::on_input() {
    if (game().dialog.covered()) return;
    const gamepad& pad = game().console_pad();
    const bool wants_out = input().pressed(key::i) || pad.pressed(pad_button::select) || pad.pressed(pad_button::b);
    if (wants_out && can_destroy) return choose(std::nullopt);
    // Set after the test above, so a key's release allows closing from the next frame on.
    can_destroy |= opener_released() || input().pointer().released;

    if (game().dialog.window) return;
    read_gamepad();
    // A release outside the grid is an empty choice, which closes the picker.
    if (input().pointer().released) choose(cell_at(input().pointer().position));
}

void inventory::read_gamepad() {
    const gamepad& pad = game().console_pad();
    // With two columns, left and right are the same move: 4 goes to 1, and 1 back to 4. Up and
    // down stop at the ends of a column, so 2 does not run on to 3.
    if (pad.pressed(pad_button::left) || pad.pressed(pad_button::right)) highlighted_ = (highlighted_ + rows) % cells;
    if (pad.pressed(pad_button::up) && highlighted_ % rows > 0) --highlighted_;
    if (pad.pressed(pad_button::down) && highlighted_ % rows < rows - 1) ++highlighted_;
    if (pad.pressed(pad_button::a)) choose(highlighted_);
}

/// It acts a frame later, so that the press does not reach the match: A would set the defence down again, and B would
/// draw the katana.
void inventory::choose(std::optional<int> cell) {
    chosen_ = cell;
    arm(pick, 1);
}

void inventory::on_timer(int /*slot*/) {
    // An empty choice leaves the stock alone, and nothing is deployed unless an item could be
    // taken.
    const bool deployed = chosen_ && take_from_stock(game(), item_in(*chosen_));
    if (deployed) deploy(item_in(*chosen_));
    // Picking an item that has run out closes the picker too, unless the opener is still held.
    if (deployed || can_destroy) remove();
}

void inventory::deploy(accessory_id item) {
    const vec2 at = one<player>().position;
    if (item == accessory_id::barricade) {
        create<barricade>(at).moving = true;
    } else if (item == accessory_id::landmine) {
        create<landmine>(at).moving = true;
    } else {
        // Turrets are numbered from 1, so turret3 passes 3.
        create<turret>(at, code_of(item) - code_of(accessory_id::turret1) + 1).moving = true;
    }
}

void inventory::draw(canvas& canvas) {
    canvas.sprite(spr_inventory, panel, view().centre());
    for (int cell = 0; cell < cells; ++cell) {
        canvas.text(std::to_string(stock_of(game(), item_in(cell))), on_screen(corner_of(cell) + count_offset),
                    {.font = font_menu});
    }
    if (!on(platform_kind::console)) return;
    // Cell 0 shifts the highlight by (21, 29), and cell 4 by (107, 68).
    const vec2 shift = corner_of(highlighted_) - highlight_border - panel_corner;
    canvas.sprite(spr_inventory, highlight, view().centre() + shift, {.alpha = highlight_alpha});
}

}  // namespace gravewick
