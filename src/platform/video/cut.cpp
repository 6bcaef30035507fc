#include "platform/video/cut.h"

#include <cmath>

namespace platform {
namespace {

SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto mixed = [share](float a, float b) { return a + (b - a) * share; };
    const auto mixed_channel = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lrint(mixed(a, b))); };
    return {{mixed(from.position.x, to.position.x), mixed(from.position.y, to.position.y)},
            {mixed_channel(from.color.r, to.color.r), mixed_channel(from.color.g, to.color.g),
             mixed_channel(from.color.b, to.color.b), mixed_channel(from.color.a, to.color.a)},
            {mixed(from.tex_coord.x, to.tex_coord.x), mixed(from.tex_coord.y, to.tex_coord.y)}};
}

/// One side of an upright area: the line `position.*along == limit`, with the inside where `sign * (x - limit) >= 0`.
struct side {
    float SDL_FPoint::*along;
    float limit;
    float sign;

    float inside_by(const SDL_Vertex& corner) const { return sign * (corner.position.*along - limit); }
};

/// Keeps the part of `shape` on the inside of one side.
polygon cut_by(const polygon& shape, const side& edge) {
    polygon kept;
    // A quad is convex, so that each side adds one corner at most: a quad that rounding bent is cut short, not overrun.
    const auto add = [&kept](const SDL_Vertex& corner) {
        if (kept.count < kept.corners.size()) kept.corners[kept.count++] = corner;
    };
    for (std::size_t each = 0; each < shape.count; ++each) {
        const SDL_Vertex& from = shape.corners[each];
        const SDL_Vertex& to = shape.corners[(each + 1) % shape.count];
        const float from_inside = edge.inside_by(from);
        const float to_inside = edge.inside_by(to);
        if (from_inside >= 0) add(from);
        // A corner on the side is kept as it is: only an edge from one side of it to the other is cut.
        if (!(from_inside < 0 && to_inside > 0) && !(from_inside > 0 && to_inside < 0)) continue;
        SDL_Vertex crossing = between(from, to, from_inside / (from_inside - to_inside));
        crossing.position.*edge.along = edge.limit;  // Exactly on the side, never a rounding beyond it.
        add(crossing);
    }
    return kept;
}

}  // namespace

polygon cut_to(const engine::rect& area, const std::array<SDL_Vertex, 4>& quad) {
    polygon shape;
    for (const SDL_Vertex& corner : quad) shape.corners[shape.count++] = corner;
    const std::array sides{side{&SDL_FPoint::x, static_cast<float>(area.left), 1},
                           side{&SDL_FPoint::x, static_cast<float>(area.right), -1},
                           side{&SDL_FPoint::y, static_cast<float>(area.top), 1},
                           side{&SDL_FPoint::y, static_cast<float>(area.bottom), -1}};
    for (const side& edge : sides) shape = cut_by(shape, edge);
    return shape;
}

}  // namespace platform
