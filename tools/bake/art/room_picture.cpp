/*
 * Paints a room's layers into one image with Cairo, for a chosen area and zoom. The sprites that
 * the layout names are fetched once, shrunk to suit the zoom and shared by the pieces that use
 * them. Layers go from the greatest depth to the smallest, each through its own transform from
 * layer coordinates to picture texels, which also decides which pieces and copies are visible.
 * Markers come last, on top of the scenery.
 */
#include "bake/art/room_picture.h"

namespace bake {
namespace {

constexpr vec2 view_size{480, 320};
constexpr double screen_size = 2000;

/// From a layer's coordinates to those of the area.
affine layer_to_area(const room::layer& layer, const rect& area) {
    // While a view of 480 crosses an area of 960, a layer of parallax 0.5 shows 480 + 480 * 0.5 =
    // 720 of itself, so it is stretched by 960 / 720 = 1.33 to fill the area. Parallax 1 gives 1,
    // and a negative parallax counts as 0.
    const auto stretch = [](double extent, double view, double parallax) {
        return extent <= view ? 1 : extent / (view + (extent - view) * std::max(0.0, parallax));
    };
    const vec2 parallax = layer.parallax;
    // The shift applies first: with the area's left at 1000 and parallax 0.5, the layer's 500
    // lands on 0.
    return affine::scale(
               {stretch(area.width(), view_size.x, parallax.x), stretch(area.height(), view_size.y, parallax.y)}) *
           affine::shift({-area.left * parallax.x, -area.top * parallax.y});
}

/// Halves the picture until a linear filter can show it at that size without sparkling.
sprite reduced(sprite item, double zoom) {
    image& frame = item.frames.front();
    // At zoom 0.5 a resolution of 3 goes to 1.5 and then 0.75, where it is no longer above 1.
    // Resolution falls along with the image, so the sprite keeps its size in the room.
    while (item.resolution > 2 * zoom && std::min(frame.width, frame.height) >= 2) {
        const affine half = affine::scale({0.5, 0.5});
        image smaller = image::covering(half.around(frame.box()));
        painter pen(smaller);
        // Padding repeats the border texels, so that the edge is not blended with transparency at
        // each halving.
        pen.set_image(frame, half, CAIRO_EXTEND_PAD);
        cairo_paint(pen.cairo());
        frame = std::move(smaller);
        item.resolution /= 2;
    }
    return item;
}

/// Limits the painting to a box, with hard edges: neighbours meet without a hairline, as on the graphics card.
void clip_to(painter& pen, const rect& box, const affine& place) {
    cairo_t* cairo = pen.cairo();
    // Cairo's path is not part of the saved state: the rectangle outlives the restore, which drops
    // only the transform. The clip and the antialias setting stay until the caller restores, and
    // successive clips intersect.
    cairo_save(cairo);
    pen.transform(place);
    cairo_rectangle(cairo, box.left, box.top, box.width(), box.height());
    cairo_restore(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cairo);
}

/// Where the copies of a piece go: one place for a prop, and for a surface all that touch the `visible` box.
std::vector<vec2> positions_of(const room::piece& piece, const rect& visible) {
    if (piece.tile == vec2{}) return {piece.position};
    // The last copy that starts at or before `from`: with origin 10, period 32 and `from` 100 it
    // is 10 + 2 * 32 = 74.
    const auto first = [](double from, double origin, double period) {
        return origin + std::floor((from - origin) / period) * period;
    };
    const vec2 start{first(std::max(piece.area.left, visible.left), piece.position.x, piece.tile.x),
                     first(std::max(piece.area.top, visible.top), piece.position.y, piece.tile.y)};
    const vec2 end{std::min(piece.area.right, visible.right), std::min(piece.area.bottom, visible.bottom)};
    std::vector<vec2> positions;
    for (vec2 at = start; at.y < end.y; at.y += piece.tile.y) {
        for (at.x = start.x; at.x < end.x; at.x += piece.tile.x) positions.push_back(at);
    }
    return positions;
}

void draw_piece(painter& pen, const room::piece& piece, const sprite& picture, const affine& to_picture,
                const rect& visible) {
    // Tinted once, ahead of the loop, for all the copies.
    const image texels = tinted(picture.frames.front(), piece.colouring.shade);
    if (texels.empty()) return;
    for (const vec2 position : positions_of(piece, visible)) {
        // Read from the right: texels to room pixels, then the piece's own placement, then the
        // picture.
        const affine place =
            to_picture * affine::placing(position, piece.angle, piece.scale) * picture.texels_to_room();
        // Cairo cannot use a matrix without an inverse, such as one with a zero scale.
        if (place.flat()) continue;
        cairo_save(pen.cairo());
        cairo_set_operator(pen.cairo(), piece.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        clip_to(pen, piece.area, to_picture);
        if (piece.tile != vec2{}) clip_to(pen, rect::at(position, piece.tile), to_picture);
        // Padding would smear the border texels over the rest of the clip, so the paint is also
        // held to the picture's own box.
        clip_to(pen, texels.box(), place);
        pen.set_image(texels, place, CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(pen.cairo(), piece.colouring.alpha);
        cairo_restore(pen.cairo());
    }
}

void draw_marker(painter& pen, const room::instance& item, const affine& to_picture) {
    constexpr std::array palette{0xffd95eU, 0x6ee7ffU, 0xff8a8aU, 0x9dff7aU, 0xe0a3ffU, 0xffb066U};
    // Plain walls are everywhere: their names would bury the picture.
    const bool plain = item.kind == "solid";
    // The colour depends on the kind alone, so it is the same in each room, though two kinds may
    // share one.
    const colour shade = plain ? engine::colours::white : colour::rgb(palette[digest(item.kind) % palette.size()]);
    const rect box = to_picture.around(item.box);
    std::string label = item.kind;
    for (const room::property& each : item.properties) label += fmt::format(" {}={}", each.name, each.text);
    pen.set_colour(shade);
    if (box.empty()) {
        pen.cross(box.top_left(), 5);
        pen.label(box.top_left() + vec2{4, -4}, label, shade);
    } else {
        pen.outline(box, 1);
        if (!plain) pen.label(box.top_left() + vec2{3, 12}, label, shade);
    }
}

}  // namespace

image room_picture(const room& layout, const std::vector<source>& sources, const cache& store, room_shot shot) {
    // The area has to be settled before the zoom, which is derived from it. A room of 4000 by 1000
    // gets 2000 / 4000 = 0.5; a small one stops at the default resolution.
    if (shot.area.empty()) shot.area = rect::at({}, layout.size);
    if (shot.zoom == 0) {
        shot.zoom = std::min(default_resolution, screen_size / std::max(shot.area.width(), shot.area.height()));
    }

    std::set<std::string> names;
    for (const room::layer& layer : layout.layers) {
        for (const room::piece& piece : layer.pieces) names.insert(piece.sprite);
    }
    std::map<std::string, sprite> sprites;
    for (const sprite& each : store.sprites_named(sources, names)) sprites[each.name] = reduced(each, shot.zoom);

    image picture = image::covering(rect::at({}, shot.area.size() * shot.zoom));
    painter pen(picture);
    pen.set_colour(layout.background);
    cairo_paint(pen.cairo());

    const affine zoom = affine::scale(engine::uniform(shot.zoom));
    std::vector<room::layer> layers = layout.layers;
    // Stable, so that layers of equal depth keep their order in the layout.
    std::ranges::stable_sort(layers, std::greater(), &room::layer::depth);
    for (const room::layer& layer : layers) {
        if (shot.underlay && layer.parallax != vec2{1, 1}) continue;
        const affine to_picture = zoom * layer_to_area(layer, shot.area);
        // The picture's box taken back into the layer's coordinates, where the pieces' areas can
        // be compared with it.
        const rect visible = to_picture.inverse().around(picture.box());
        for (const room::piece& piece : layer.pieces) {
            if (shot.underlay && piece.tile == vec2{}) continue;
            if (piece.area.overlaps(visible)) draw_piece(pen, piece, sprites.at(piece.sprite), to_picture, visible);
        }
    }
    if (shot.markers) {
        // A default layer has parallax 1, which makes both stretches 1: instances are only shifted
        // and zoomed.
        for (const room::instance& item : layout.instances) draw_marker(pen, item, zoom * layer_to_area({}, shot.area));
    }
    return picture;
}

}  // namespace bake
