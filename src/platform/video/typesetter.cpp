/*
 * Lays text out as letters with pen positions in picture units, then stamps their glyphs into the
 * batch. `lay_out` fills `letters_`, which `stamp` reads, so nothing may lay out another text
 * between the two. `draw` picks one raster size for the whole text, then stamps the shadow, the
 * outline and the ink, each over the one before.
 */
#include "platform/video/typesetter.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"

namespace platform {
namespace {

constexpr double smallest_em = 4;
constexpr double largest_em = 256;  ///< Larger letters are magnified.
constexpr int widest_outline = 64;
constexpr double sizes_per_doubling = 6;

/// A scaled text may be growing from frame to frame, so it makes do with the next larger of a few sizes.
int em_steps_for(double em, bool scaled) {
    // An em of 20 gives 80 quarter-pixel steps unscaled. Scaled, log2(20) * 6 = 25.93 goes up to
    // 26, a size of 20.16 and 81 steps. The limits hold either way, as the largest em is itself
    // one of the sizes.
    const double wanted = std::clamp(em, smallest_em, largest_em);
    const double size =
        scaled ? std::exp2(std::ceil(std::log2(wanted) * sizes_per_doubling) / sizes_per_doubling) : wanted;
    return static_cast<int>(std::lround(size * typeface::steps_per_pixel));
}

/// The bias keeps a text that follows the view from flickering between two pixels.
double to_pixel(double coordinate) { return std::floor(coordinate + 0.501); }

double share_before_position(engine::text_align align) {
    if (align == engine::text_align::centre) return 0.5;
    return align == engine::text_align::right ? 1 : 0;
}

}  // namespace

typesetter::typesetter(SDL_Renderer& device, quad_batch& batch, std::filesystem::path asset_dir)
    : batch_(batch), folder_(std::move(asset_dir)), glyphs_(device, batch) {}

typeface& typesetter::face_of(engine::font_id font) {
    const auto known = faces_.find(font->file);
    if (known != faces_.end()) return known->second;
    // An empty name must stay empty: joined to the folder it would name the folder, which
    // `typeface` would then try to open.
    const std::filesystem::path fallback = font->fallback.empty() ? "" : folder_ / font->fallback;
    return faces_.try_emplace(font->file, folder_ / font->file, fallback).first->second;
}

double typesetter::width_of(std::string_view text, engine::font_id font) { return lay_out(text, {.font = font}); }

double typesetter::lay_out(std::string_view text, const engine::text_style& style) {
    typeface& face = face_of(style.font);
    letters_.clear();
    std::size_t line_start = 0;
    double widest = 0;
    vec2 pen{0, style.font->baseline};

    // "#" breaks a line just as a newline does, and the one added here closes the last line
    // through the same branch. Other control characters are dropped.
    for (const char32_t character : engine::decode_utf8(text) + U'#') {
        if (character == U'#' || character == U'\n') {
            const double indent = -pen.x * share_before_position(style.align);
            for (; line_start < letters_.size(); ++line_start) letters_[line_start].pen.x += indent;
            widest = std::max(widest, pen.x);
            pen = {0, pen.y + (style.line_height > 0 ? style.line_height : style.font->line_height)};
        } else if (character >= U' ') {
            // Replaced before measuring, so that kerning and advance are those of the sign that is
            // drawn.
            const char32_t shown = character == engine::literal_hash ? U'#' : character;
            // True once this line has a letter, so the first is not kerned against the end of the
            // line above.
            if (letters_.size() > line_start)
                pen.x += face.kerning(letters_.back().character, shown) * style.font->size;
            letters_.push_back({shown, pen});
            pen.x += face.advance(shown) * style.font->size;
        }
    }
    return widest;
}

void typesetter::draw(std::string_view text, vec2 origin, double zoom, const engine::text_style& style) {
    const double magnification = std::max(std::abs(style.scale.x), std::abs(style.scale.y));
    // Turns away a scale of zero, infinity or NaN; a negative one passes, as its size is taken
    // without the sign.
    if (!style.font || !std::isnormal(magnification)) return;
    const double width = lay_out(text, style);
    // Narrows the text without lowering it: 125 wide with room for 100 gives 0.8.
    const double squeeze = style.max_width > 0 && width > style.max_width ? style.max_width / width : 1;
    const vec2 scale{style.scale.x * squeeze, style.scale.y};

    const double em = style.font->size * zoom;
    // Rasterised near its final size. An em of 20 at scale 2 wants 40 and gets 161 steps, so
    // `texel` is 80 / 161 = 0.497, and the scale brings it back to about one pixel.
    const int em_steps = em_steps_for(em * magnification, magnification != 1);
    const double texel = em * typeface::steps_per_pixel / em_steps;  // In screen pixels, before `scale`.
    // Rounding to steps leaves `texel` slightly off 1, as 20.1 / 20 = 1.005. Within the tolerance
    // it is taken as 1, so that texels fall on whole pixels unblurred. A squeezed text loses this
    // across, but keeps it down.
    const bool upright = style.angle == 0 && std::abs(texel - 1) < 0.02;
    const bool snap_x = upright && scale.x == 1;
    const bool snap_y = upright && scale.y == 1;
    const vec2 glyph_scale{snap_x ? 1 : scale.x * texel, snap_y ? 1 : scale.y * texel};
    const setting set{
        .face = &face_of(style.font),
        .em_steps = em_steps,
        .pen_to_screen = projection::placing({to_pixel(origin.x), to_pixel(origin.y)}, scale * zoom, style.angle),
        .glyph_to_screen = projection::placing({}, glyph_scale, style.angle),
        .snap_x = snap_x,
        .snap_y = snap_y,
        .blend = style.blend,
    };

    // Outline and shadow keep their size when the text is scaled, unless it shrinks.
    const double outline_texels = style.outline * zoom / (texel * std::max(1.0, magnification));
    // At least one texel, so that a thin outline does not vanish in a small window.
    const int outline =
        style.outline > 0 ? std::clamp(static_cast<int>(std::lround(outline_texels)), 1, widest_outline) : 0;
    const SDL_Color edge = premultiplied(style.edge, style.alpha);
    const auto stamp_outline = [&](vec2 offset) {
        if (outline > 0) stamp(set, offset, outline, edge);
    };
    if (style.shadow != vec2{}) {
        // In whole pixels, so that the shadow's letters are rounded the same way as those above
        // it.
        const vec2 offset{to_pixel(style.shadow.x * zoom), to_pixel(style.shadow.y * zoom)};
        stamp_outline(offset);
        stamp(set, offset, 0, edge);
    }
    // Goes under the ink, which covers the inner half of the stroke.
    stamp_outline({});
    stamp(set, {}, 0, premultiplied(style.ink, style.alpha));
}

void typesetter::stamp(const setting& set, vec2 offset, int outline, SDL_Color colour) {
    // A whole outline leaves no seam under opaque ink, but would show through ink that fades.
    const bool halo = outline > 0 && colour.a < SDL_ALPHA_OPAQUE;
    projection place = set.glyph_to_screen;
    for (const letter& each : letters_) {
        const glyph shape = glyphs_.find({set.face, each.character, set.em_steps, outline, halo});
        // A space moves the pen in `lay_out` but has no ink to draw.
        if (shape.box.empty()) continue;
        // The offset is added after the projection, so a shadow falls the same way however the
        // text is turned.
        const vec2 pen = set.pen_to_screen(each.pen) + offset;
        place.origin = {set.snap_x ? to_pixel(pen.x) : pen.x, set.snap_y ? to_pixel(pen.y) : pen.y};
        batch_.add(shape.picture, place(shape.box), colour, set.blend);
    }
}

}  // namespace platform
