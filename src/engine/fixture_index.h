#pragma once

#include <algorithm>
#include <vector>

#include "engine/geometry.h"
#include "engine/instance.h"

namespace engine {

/// A uniform grid over the room's fixtures, so that a test against the terrain costs the same on any size of map.
class fixture_index {
public:
    void reset(vec2 room_size);
    void insert(fixture& item);
    void erase(const fixture& item);

    /// The first fixture whose box overlaps `area` and that `accept(fixture, box)` takes. Each is offered once.
    template <class Accept>
    fixture* any(const rect& area, const Accept& accept) const {
        const cell_range range = cells_under(area);
        for (int row = range.top; row <= range.bottom; ++row) {
            for (int column = range.left; column <= range.right; ++column) {
                for (const entry& each : cells_[row * columns_ + column]) {
                    const bool first_meeting =
                        column == std::max(range.left, each.first_column) && row == std::max(range.top, each.first_row);
                    if (first_meeting && each.box.overlaps(area) && accept(*each.item, each.box)) return each.item;
                }
            }
        }
        return nullptr;
    }

private:
    static constexpr double cell_size = 128;

    struct entry {
        rect box;
        fixture* item;
        int first_column;
        int first_row;
    };
    struct cell_range {
        int left, top, right, bottom;
    };

    /// What lies outside the room belongs to the cells along its edge.
    cell_range cells_under(const rect& area) const {
        const auto cell = [](double at, int count) {
            return static_cast<int>(std::clamp(at / cell_size, 0.0, count - 1.0));
        };
        return {cell(area.left, columns_), cell(area.top, rows_), cell(area.right, columns_), cell(area.bottom, rows_)};
    }

    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<entry>> cells_{1};
};

}  // namespace engine
