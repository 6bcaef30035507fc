/*
 * Finds the parts of a terrain box's edge that no neighbour touches, by probing a thin band just
 * outside the box.
 */
#include "bake/art/surface.h"

namespace bake {

using engine::rect;

rect band_inside(rect box, const edge& side, double thickness) {
    if (side.outward.x < 0) box.right = box.left + thickness;
    if (side.outward.x > 0) box.left = box.right - thickness;
    if (side.outward.y < 0) box.bottom = box.top + thickness;
    if (side.outward.y > 0) box.top = box.bottom - thickness;
    return box;
}

std::vector<rect> exposed_slices(const rect& box, const edge& side, std::span<const rect> terrain) {
    constexpr double touching = 0.5;
    const rect just_outside = band_inside(box, side, touching).moved(side.outward * touching);
    const auto start = side.level() ? &rect::left : &rect::top;
    const auto end = side.level() ? &rect::right : &rect::bottom;

    std::vector<rect> neighbours;
    std::ranges::copy_if(terrain, std::back_inserter(neighbours),
                         [&](const rect& other) { return other.overlaps(just_outside); });
    // The single sweep below needs the neighbours in order along the edge.
    std::ranges::sort(neighbours, {}, start);

    std::vector<rect> slices;
    rect rest = box;
    for (const rect& other : neighbours) {
        rect before = rest;
        before.*end = other.*start;
        if (!before.empty()) slices.push_back(before);
        // An edge from 0 to 100 with a neighbour from 30 to 50 leaves 0 to 30 and 50 to 100. The
        // maximum keeps a neighbour that ends inside an earlier one from moving the start back.
        rest.*start = std::max(rest.*start, other.*end);
    }
    if (!rest.empty()) slices.push_back(rest);
    return slices;
}

}  // namespace bake
