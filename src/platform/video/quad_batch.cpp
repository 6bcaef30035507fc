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

/// Screens of pixels that the still part of a picture must fill to be worth keeping, at the cost of one to copy it,
/// and how many more a part that has since held still must fill to be kept in its place.
constexpr double least_kept_fill = 2;
constexpr double least_kept_gain = 0.25;
/// What held still for a few pictures often moves again soon after, as an idle animation or a view shaken by shots
/// does, and a copy costs the game's thread about 10 ms to read back from the screen: a piece is kept when it has held
/// still for a second.
constexpr int least_still_pictures = 30;

/// Pixels that quads which replace what is under them must fill, one after another in a drawing call with others, to be
/// drawn in a call of their own without blending: what that saves the rasteriser outweighs the cost of a call.
constexpr double least_unblended_fill = 128 * 128;

/// Rows of the screen that a copy reads back at once.
constexpr int rows_read_at_once = 64;

/// How many pieces of the last picture may have gone between two that are found again in this one.
constexpr std::ptrdiff_t most_skipped = 16;

/// A quad is drawn only in the parts that show when it is so large, and when at most this share of it shows, in so
/// few rectangles. Smaller quads would save the rasteriser's fast path about as much as finding their parts costs the
/// game's thread.
constexpr double least_divided_area = 128 * 128;
constexpr double most_shown_share = 0.75;
constexpr std::size_t most_parts = 64;

/// Mixes the bits of what a piece shows where, so that any change to them changes about half of the key's.
std::uint64_t key_of(const SDL_Texture* texture, engine::blend_mode blend, const std::array<SDL_Vertex, 4>& corners) {
    constexpr std::uint64_t odd = 0x9e3779b97f4a7c15;
    const auto mixed = [](std::uint64_t key, std::uint64_t more) {
        key = (key ^ more) * odd;
        return key ^ (key >> 29);
    };
    std::uint64_t key = mixed(reinterpret_cast<std::uintptr_t>(texture), static_cast<std::uint64_t>(blend));
    for (const SDL_Vertex& corner : corners) {
        key = mixed(key, std::bit_cast<std::uint64_t>(corner.position));
        key = mixed(key, std::bit_cast<std::uint64_t>(corner.tex_coord));
        key = mixed(key, std::bit_cast<std::uint32_t>(corner.color));
    }
    return key;
}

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
    piece made{source.texture,
               {{{to_sdl(corners[0]), left, to_sdl(vec2{uv.left, uv.top})},
                 {to_sdl(corners[1]), right, to_sdl(vec2{uv.right, uv.top})},
                 {to_sdl(corners[2]), right, to_sdl(vec2{uv.right, uv.bottom})},
                 {to_sdl(corners[3]), left, to_sdl(vec2{uv.left, uv.bottom})}}},
               bounds_of(corners),
               blend,
               opaque && upright && blend == engine::blend_mode::normal && left.a == SDL_ALPHA_OPAQUE &&
                   right.a == SDL_ALPHA_OPAQUE,
               upright && std::tie(left.r, left.g, left.b, left.a) == std::tie(right.r, right.g, right.b, right.a)};
    made.key = key_of(made.texture, made.blend, made.corners);
    return made;
}

void quad_batch::add(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
                     engine::blend_mode blend, bool opaque) {
    if (on_screen(corners)) pieces_.push_back(piece::of(source, corners, left, right, blend, opaque));
}

void quad_batch::flush() {
    if (std::exchange(first_flush_, false)) start_from_kept();
    draw_all(pieces_);
    pieces_.clear();
}

bool quad_batch::piece::operator==(const piece& other) const {
    if (key != other.key) return false;
    const auto same_vertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
               a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
               a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
    };
    return texture == other.texture && blend == other.blend && std::ranges::equal(corners, other.corners, same_vertex);
}

void quad_batch::start_from_kept() {
    find_again(std::span<const std::uint64_t>(last_keys_), found_);
    still_.assign(pieces_.size(), 0);
    ages_.resize(pieces_.size());
    for (std::size_t each = 0; each < pieces_.size(); ++each) {
        ages_[each] = found_[each] < 0 ? 0 : last_ages_[static_cast<std::size_t>(found_[each])] + 1;
        still_[each] = ages_[each] >= least_still_pictures;
    }
    last_keys_.resize(pieces_.size());
    std::ranges::transform(pieces_, last_keys_.begin(), &piece::key);
    std::swap(ages_, last_ages_);
    find_again(std::span<const piece>(kept_), found_);
    in_kept_.resize(pieces_.size());
    std::ranges::transform(found_, in_kept_.begin(), [](std::ptrdiff_t found) { return found >= 0; });

    const bool kept_fits =
        std::ranges::count(in_kept_, 1) == std::ssize(kept_) && drawable_first(in_kept_) == kept_.size();
    const double screen = screen_.width() * screen_.height();
    const auto worth_keeping = [&](double fill) {
        return fill >= least_kept_fill * screen && (!kept_fits || fill >= kept_fill_ + least_kept_gain * screen);
    };
    // Leaving out what cannot be drawn first only lowers the fill: overlaps are looked for only when that may pay.
    double still_fill = fill_of(still_);
    if (worth_keeping(still_fill)) still_fill = drawable_first(still_) > 0 ? fill_of(still_) : 0;
    const bool kept_afresh = worth_keeping(still_fill);
    if (kept_afresh) {
        keep(still_, still_fill);
        in_kept_ = still_;
    } else if (!kept_fits) {
        forget_kept();
    }
    if (kept_.empty()) return;

    rest_.clear();
    if (!kept_afresh) {  // Else what it shows has just been drawn.
        const SDL_Color white{255, 255, 255, SDL_ALPHA_OPAQUE};
        const quad whole{screen_.top_left(), vec2{screen_.right, screen_.top}, vec2{screen_.right, screen_.bottom},
                         vec2{screen_.left, screen_.bottom}};
        rest_.push_back(piece::of({kept_picture_.get()}, whole, white, white, engine::blend_mode::normal, true));
    }
    for (std::size_t each = 0; each < pieces_.size(); ++each) {
        if (!in_kept_[each]) rest_.push_back(pieces_[each]);
    }
    std::swap(pieces_, rest_);
}

template <typename Earlier>
void quad_batch::find_again(std::span<const Earlier> earlier, std::vector<std::ptrdiff_t>& found) const {
    found.assign(pieces_.size(), -1);
    auto next = earlier.begin();
    for (std::size_t each = 0; each < pieces_.size() && next != earlier.end(); ++each) {
        const auto searched = next + std::min(most_skipped, earlier.end() - next);
        const auto match = std::find_if(next, searched, [&](const Earlier& seen) {
            if constexpr (std::is_same_v<Earlier, piece>) {
                return seen == pieces_[each];
            } else {
                return seen == pieces_[each].key;
            }
        });
        if (match == searched) continue;
        found[each] = match - earlier.begin();
        next = match + 1;
    }
}

std::size_t quad_batch::drawable_first(std::vector<char>& chosen) const {
    // What comes after the last one chosen changes nothing.
    const auto end =
        static_cast<std::size_t>(std::ranges::find(std::views::reverse(chosen), 1).base() - chosen.begin());
    if (end == 0) return 0;
    coverage drawn_later(screen_);
    std::size_t count = 0;
    for (std::size_t each = 0; each < end; ++each) {
        const rect& bounds = pieces_[each].bounds;
        if (chosen[each] && !drawn_later.meets(bounds)) {
            ++count;
            continue;
        }
        chosen[each] = 0;
        drawn_later.touch(bounds);
    }
    return count;
}

double quad_batch::fill_of(const std::vector<char>& chosen) const {
    double fill = 0;
    for (std::size_t each = 0; each < pieces_.size(); ++each) {
        if (!chosen[each]) continue;
        fill += pixels_in(common_part(pieces_[each].bounds, screen_));
    }
    return fill;
}

void quad_batch::forget_kept() {
    kept_.clear();
    kept_fill_ = 0;
    kept_picture_.reset();  // A screen of texels that nothing shows.
}

void quad_batch::keep(const std::vector<char>& chosen, double fill) {
    kept_.clear();
    for (std::size_t each = 0; each < pieces_.size(); ++each) {
        if (chosen[each]) kept_.push_back(pieces_[each]);
    }
    kept_fill_ = fill;
    std::vector<piece> drawn = kept_;
    draw_all(drawn);

    // Copied from the screen, the pixels are those of the screen: drawn into a texture of its own, which the
    // rasteriser fills upside down, the kept part could differ from the rest in the rounding of a texture coordinate.
    const int width = static_cast<int>(screen_.width());
    const int height = static_cast<int>(screen_.height());
    if (!kept_picture_ || kept_size_ != screen_.size()) {
        // Laid texel for pixel, the copy is exact.
        kept_picture_ = make_texture(device_, width, height, SDL_ScaleModeNearest);
        kept_size_ = screen_.size();
    }
    // A band of rows at a time, so that no screen of texels passes through the game's memory at once.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&device_, &viewport);
    const int pitch = width * static_cast<int>(sizeof(Uint32));
    const auto texels = std::make_unique_for_overwrite<Uint32[]>(static_cast<std::size_t>(width) * rows_read_at_once);
    for (int top = 0; top < height; top += rows_read_at_once) {
        const int rows = std::min(rows_read_at_once, height - top);
        const SDL_Rect on_screen{viewport.x, viewport.y + top, width, rows};  // Where SDL reads, unlike where it draws.
        const SDL_Rect in_texture{0, top, width, rows};
        if (SDL_RenderReadPixels(&device_, &on_screen, texel_format, texels.get(), pitch) != 0 ||
            SDL_UpdateTexture(kept_picture_.get(), &in_texture, texels.get(), pitch) != 0) {
            fail_to("keep a picture");
        }
    }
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
