#include "bake/art/stamp.h"

namespace bake {
namespace {

/// Whether each texel of the part lands on exactly one of the frame.
bool keeps_the_grid(const affine& place, double resolution) {
    const auto is_unit_axis = [](vec2 axis) {
        return is_whole(axis.x) && is_whole(axis.y) && std::abs(length(axis) - 1) < 1e-6;
    };
    return is_unit_axis(place.x_axis) && is_unit_axis(place.y_axis) && is_whole(place.origin.x * resolution) &&
           is_whole(place.origin.y * resolution);
}

/// A part that has to be resampled is rendered about twice as finely as it will show, which keeps its outline crisp.
/// The sizes go in half octaves, so that a part that grows over a clip is not rendered anew for every frame.
vec2 density_for(const affine& place, double resolution) {
    if (keeps_the_grid(place, resolution)) return engine::uniform(resolution);
    const auto along = [&](vec2 axis) {
        constexpr double smallest = -4;
        return 2 * resolution * std::exp2(std::max(smallest, std::round(2 * std::log2(length(axis))) / 2));
    };
    return {along(place.x_axis), along(place.y_axis)};
}

struct impression {
    const stamp* of;
    const image* texels;
    affine place;  ///< From the part's texels to the frame's.
};

void press(painter& pen, const impression& item) {
    const tint& colouring = item.of->colouring;
    cairo_set_operator(pen.cairo(), item.of->cuts ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    if (colouring.shade == engine::colours::white) {
        pen.draw(*item.texels, item.place, colouring.alpha);
    } else {
        pen.draw(tinted(*item.texels, colouring.shade), item.place, colouring.alpha);
    }
}

void press_all(image& frame, const std::vector<impression>& items) {
    painter pen(frame);
    for (auto next = items.begin(); next != items.end();) {
        const stamp& first = *next->of;
        const bool translucent = first.layer_alpha < 1;
        if (translucent) cairo_push_group(pen.cairo());
        for (; next != items.end() && next->of->layer == first.layer; ++next) press(pen, *next);
        if (!translucent) continue;
        cairo_pop_group_to_source(pen.cairo());
        cairo_set_operator(pen.cairo(), CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(pen.cairo(), first.layer_alpha);
    }
}

}  // namespace

image print(std::span<const stamp> stamps, double resolution) {
    std::vector<impression> items;
    rect covered;
    for (const stamp& each : stamps) {
        if (each.place.flat() || each.colouring.alpha <= 0) continue;
        const vec2 density = density_for(each.place, resolution);
        const image& texels = each.drawing->raster(density);
        const affine place =
            affine::scale(engine::uniform(resolution)) * each.place * affine::scale({1 / density.x, 1 / density.y});
        items.push_back({&each, &texels, place});
        if (!each.cuts && !texels.empty()) covered = united(covered, place.around(texels.box()).grown(1));
    }
    image frame = image::covering(covered);
    if (!frame.empty()) press_all(frame, items);
    return trimmed(frame);
}

}  // namespace bake
