#include "platform/video/quad_batch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/video/areas.h"
#include "platform/video/coverage.h"
#include "platform/video/cut.h"
#include "platform/video/texels.h"

namespace platform {
namespace {

SDL_BlendFactor destination_weight(engine::blend_mode blend) {
    switch (blend) {
        case engine::blend_mode::add: return SDL_BLENDFACTOR_ONE;
        case engine::blend_mode::brighten: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case engine::blend_mode::normal: break;
    }
    return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
}

/// Sources are premultiplied, so the modes differ only in what they keep of the destination, which stays opaque.
SDL_BlendMode to_sdl(engine::blend_mode blend) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination_weight(blend), SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Pixels that quads which replace what is under them must fill, one after another in a drawing call with others, to be
/// drawn in a call of their own without blending: what that saves the rasteriser outweighs the cost of a call.
constexpr double least_unblended_fill = 128 * 128;

/// A quad is drawn only in the parts that show when it is so large, and when at most this share of it shows, in so
/// few rectangles. Smaller quads would save the rasteriser's fast path about as much as finding their parts costs the
/// game's thread.
constexpr double least_divided_area = 128 * 128;
constexpr double most_shown_share = 0.75;
constexpr std::size_t most_parts = 64;

SDL_FPoint to_sdl(vec2 point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

rect bounds_of(const quad& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

}  // namespace

projection projection::placing(vec2 origin, vec2 scale, double angle) {
    if (angle == 0) return {origin, {scale.x, 0}, {0, scale.y}};
    const vec2 along = engine::heading(angle);
    return {origin, along * scale.x, vec2{-along.y, along.x} * scale.y};
}

quad projection::operator()(const rect& box) const {
    const projection& project = *this;
    return {project(vec2{box.left, box.top}), project(vec2{box.right, box.top}), project(vec2{box.right, box.bottom}),
            project(vec2{box.left, box.bottom})};
}

SDL_Color premultiplied(engine::colour colour, double alpha) {
    const double weight = std::clamp(alpha, 0.0, 1.0);
    const auto weighted = [weight](int channel) { return static_cast<Uint8>(std::lrint(channel * weight)); };
    return {weighted(colour.red), weighted(colour.green), weighted(colour.blue), weighted(SDL_ALPHA_OPAQUE)};
}

bool quad_batch::on_screen(const quad& corners) const { return screen_.overlaps(bounds_of(corners)); }

quad_batch::piece quad_batch::piece::of(const texture_area& source, const quad& corners, SDL_Color left,
                                        SDL_Color right, engine::blend_mode blend, bool opaque) {
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                         corners[3].x == corners[0].x;
    const rect& uv = source.uv;
    return {source.texture,
            {{{to_sdl(corners[0]), left, to_sdl(vec2{uv.left, uv.top})},
              {to_sdl(corners[1]), right, to_sdl(vec2{uv.right, uv.top})},
              {to_sdl(corners[2]), right, to_sdl(vec2{uv.right, uv.bottom})},
              {to_sdl(corners[3]), left, to_sdl(vec2{uv.left, uv.bottom})}}},
            bounds_of(corners),
            blend,
            opaque && upright && blend == engine::blend_mode::normal && left.a == SDL_ALPHA_OPAQUE &&
                right.a == SDL_ALPHA_OPAQUE,
            upright && std::tie(left.r, left.g, left.b, left.a) == std::tie(right.r, right.g, right.b, right.a)};
}

void quad_batch::add(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
                     engine::blend_mode blend, bool opaque) {
    if (on_screen(corners)) pieces_.push_back(piece::of(source, corners, left, right, blend, opaque));
}

void quad_batch::flush() {
    draw_all(pieces_);
    pieces_.clear();
}

void quad_batch::draw_all(std::vector<piece>& pieces) {
    if (!draw_hidden_) find_shown(pieces);
    std::erase_if(pieces, [](const piece& each) { return each.hidden; });
    const auto same_call = [](const piece& a, const piece& b) { return a.texture == b.texture && a.blend == b.blend; };
    for (auto first = pieces.begin(); first != pieces.end();) {
        const auto end =
            std::find_if_not(first, pieces.end(), [&](const piece& each) { return same_call(*first, each); });
        draw_run({first, end});
        first = end;
    }
}

void quad_batch::draw_run(std::span<const piece> run) {
    const auto shown = [this](std::span<const piece> stretch) {
        double fill = 0;
        for (const piece& each : stretch) {
            if (each.part_count == 0) fill += pixels_in(common_part(each.bounds, screen_));
            for (const rect& part : std::span(parts_).subspan(each.first_part, each.part_count))
                fill += pixels_in(part);
        }
        return fill;
    };
    const auto replaces = [](const piece& each) { return each.replaces; };
    auto blended_from = run.begin();
    for (auto first = std::ranges::find_if(run, replaces); first != run.end();) {
        const auto end = std::find_if_not(first, run.end(), replaces);
        if (shown({first, end}) >= least_unblended_fill) {
            if (blended_from != first) draw({blended_from, first});
            draw({first, end});
            blended_from = end;
        }
        first = std::find_if(end, run.end(), replaces);
    }
    if (blended_from != run.end()) draw({blended_from, run.end()});
}

void quad_batch::find_shown(std::vector<piece>& pieces) {
    parts_.clear();
    coverage covered(screen_);
    for (piece& each : std::ranges::reverse_view(pieces)) {
        each.hidden = covered.covers(each.bounds);
        each.part_count = 0;
        if (each.hidden) continue;
        const rect seen = common_part(each.bounds, screen_);
        const double area = seen.width() * seen.height();
        const std::size_t first = parts_.size();
        if (each.divisible && area >= least_divided_area &&
            covered.add_uncovered(seen, parts_, most_parts, most_shown_share * area)) {
            each.first_part = static_cast<std::uint32_t>(first);
            each.part_count = static_cast<std::uint32_t>(parts_.size() - first);
        }
        if (each.replaces) covered.cover(each.bounds);
    }
}

void quad_batch::draw(std::span<const piece> run) {
    vertices_.clear();
    const auto add_quad = [this](const std::array<SDL_Vertex, 4>& corners) {
        const auto& [top_left, top_right, bottom_right, bottom_left] = corners;
        vertices_.insert(vertices_.end(), {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left});
    };
    const auto add_polygon = [this](std::span<const SDL_Vertex> corners) {
        if (corners.size() < 3) return;  // It meets the screen in a point or a line, if at all.
        for (std::size_t each = 2; each < corners.size(); ++each)
            vertices_.insert(vertices_.end(), {corners[0], corners[each - 1], corners[each]});
        // The driver takes the vertices six at a time, as rectangles: after an odd triangle, every later pair would be
        // out of step. A triangle of no area fills no pixel.
        if (corners.size() % 2 == 1) vertices_.insert(vertices_.end(), 3, corners[0]);
    };
    for (const piece& each : run) {
        if (each.part_count == 0) {
            // A corner off the screen sends the driver's whole call through its clipper, which hands the rasteriser
            // triangles where it would have had rectangles, and rectangles are what its fast path fills: every quad
            // is cut to the screen here, to a quad where it is upright and of one colour, else to a polygon.
            const rect seen = common_part(each.bounds, screen_);
            if (seen == each.bounds) {
                add_quad(each.corners);
            } else if (each.divisible) {
                add_quad(each.part(seen));
            } else {
                add_polygon(cut_to(screen_, each.corners).shown());
            }
            continue;
        }
        for (const rect& part : std::span(parts_).subspan(each.first_part, each.part_count)) {
            add_quad(each.part(part));
        }
    }
    const piece& first = run.front();
    // Quads that replace what is under them look the same blended as not, but blending costs the rasteriser.
    const bool replace = std::ranges::all_of(run, &piece::replaces);
    SDL_SetTextureBlendMode(first.texture, replace ? SDL_BLENDMODE_NONE : to_sdl(first.blend));
    SDL_RenderGeometry(&device_, first.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

std::array<SDL_Vertex, 4> quad_batch::piece::part(const rect& area) const {
    // Upright, the quad's texture coordinates run from one corner to the opposite one, across and down.
    const SDL_Vertex& from = corners[0];
    const SDL_Vertex& to = corners[2];
    // Kept inside the quad's own, which rounding could leave and SDL refuses.
    const auto along = [](double at, float start, float end, float start_value, float end_value) {
        const double value = start_value + (at - start) / (end - start) * (end_value - start_value);
        return static_cast<float>(
            std::clamp<double>(value, std::min(start_value, end_value), std::max(start_value, end_value)));
    };
    const auto corner = [&](double x, double y) {
        return SDL_Vertex{to_sdl(vec2{x, y}),
                          from.color,
                          {along(x, from.position.x, to.position.x, from.tex_coord.x, to.tex_coord.x),
                           along(y, from.position.y, to.position.y, from.tex_coord.y, to.tex_coord.y)}};
    };
    return {corner(area.left, area.top), corner(area.right, area.top), corner(area.right, area.bottom),
            corner(area.left, area.bottom)};
}

}  // namespace platform
