/*
 * Keeps a grid of cells listing the fixtures whose boxes reach them, each entry with a copy of the
 * box, so a fixture that moves must be erased and inserted again.
 */
#include "engine/fixture_index.h"

namespace engine {

void fixture_index::reset(vec2 room_size) {
    // A room 800 wide gives 6.25, cut to 6, plus 1: 7 columns.
    columns_ = static_cast<int>(room_size.x / cell_size) + 1;
    rows_ = static_cast<int>(room_size.y / cell_size) + 1;
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});
}

void fixture_index::insert(fixture& item) {
    const rect box = item.box();
    const cell_range range = cells_under(box);
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            cells_[row * columns_ + column].push_back({box, &item, range.left, range.top});
        }
    }
}

void fixture_index::erase(const fixture& item) {
    for (auto& cell : cells_) std::erase_if(cell, [&](const entry& each) { return each.item == &item; });
}

}  // namespace engine
