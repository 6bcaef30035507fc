/*
 * Holds the picture operations of the bake: making, cropping and tinting images, encoding them as
 * PNG, and drawing on them with cairo. Cairo works directly on an image's own texel vector through
 * a borrowed view, so nothing is copied in or out. An image's texels must therefore stay in place
 * while a painter targets them or has them as its source. Coordinates count from a shared origin,
 * and `left` and `top` carry an image's place through cropping and drawing.
 */
#include "bake/art/image.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

namespace bake {
namespace {

using surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo's view of the texels. It has no read-only kind, but never writes to a source.
surface view_of(const image& picture) {
    // Four bytes to a texel already meets cairo's row alignment for this format, so the rows need
    // no padding.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.texels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                picture.width * 4),
            cairo_surface_destroy};
}

cairo_matrix_t to_cairo(const affine& a) {
    return {a.x_axis.x, a.x_axis.y, a.y_axis.x, a.y_axis.y, a.origin.x, a.origin.y};
}

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string png_chunk(const std::string& type, const std::string& data) {
    // In a PNG chunk the length counts the data alone, while the checksum covers the type as well.
    const std::string body = type + data;
    return big_endian(data.size()) + body +
           big_endian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

image image::covering(const engine::rect& box) {
    // The slack absorbs rounding errors in the box: a right edge at 10.0000001 still ends at
    // column 10 instead of adding an eleventh.
    constexpr double slack = 1e-6;
    constexpr double most_texels = 1e8;
    if (box.empty()) return {};
    // Written as a negated "less than" so that an area that is not a number is refused too.
    if (!(box.width() * box.height() < most_texels)) throw std::runtime_error("the picture is far too large");
    image result{static_cast<int>(std::floor(box.left + slack)), static_cast<int>(std::floor(box.top + slack))};
    result.width = static_cast<int>(std::ceil(box.right - slack)) - result.left;
    result.height = static_cast<int>(std::ceil(box.bottom - slack)) - result.top;
    result.texels.resize(static_cast<std::size_t>(result.width) * result.height);
    return result;
}

image trimmed(const image& source) {
    // The bounds start inside out, and `right` and `bottom` are exclusive. If no texel is visible
    // they stay that way, and the result is an empty image at the origin.
    int left = source.width;
    int top = source.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.at(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};
    // The new corner keeps the picture where it was: with `left` at -10 and three clear columns
    // cut off, it becomes -7.
    image result{source.left + left, source.top + top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = &source.texels[y * source.width];
        result.texels.insert(result.texels.end(), row + left, row + right);
    }
    return result;
}

image tinted(image source, engine::colour tint) {
    for (std::uint32_t& texel : source.texels) {
        const auto channel = [texel](int shift, std::uint32_t factor) {
            // Adding 127 rounds to the nearest value, and a factor of 255 changes nothing. A
            // channel can't grow, so it stays within the untouched alpha, as premultiplied texels
            // require.
            return ((texel >> shift & 0xff) * factor + 127) / 255 << shift;
        };
        texel = (texel & 0xff000000) | channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
    }
    return source;
}

std::string to_png(const image& source) {
    // Each row takes one filter byte and four bytes a texel, so a 2x3 picture needs 6 * 4 + 3 =
    // 27.
    std::vector<Bytef> rows(source.texels.size() * 4 + source.height);
    auto next = rows.begin();
    for (int y = 0; y < source.height; ++y) {
        *next++ = 0;  // No filter: flat colours pack well as they are, and load faster.
        for (int x = 0; x < source.width; ++x) {
            // Picks red, green, blue and alpha out of 0xAARRGGBB, in the order PNG wants them.
            for (const int shift : {16, 8, 0, 24}) *next++ = static_cast<Bytef>(source.at(x, y) >> shift);
        }
    }
    // `size` goes in as the room available, enough for the worst case, and comes back as the
    // length used, to which the string is then cut.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("no memory to compress a picture");
    }
    packed.resize(size);
    const std::string eight_bit_rgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           png_chunk("IHDR", big_endian(source.width) + big_endian(source.height) + eight_bit_rgba) +
           png_chunk("IDAT", packed) + png_chunk("IEND", "");
}

// The context keeps its own reference to the surface, so the temporary view may go at once. It
// holds no claim on the texels themselves.
painter::painter(image& target) : cairo_(cairo_create(view_of(target).get()), cairo_destroy) {
    cairo_translate(cairo(), -target.left, -target.top);
}

void painter::transform(const affine& by) {
    const cairo_matrix_t matrix = to_cairo(by);
    // The new transform applies before those already set, so calls nest: a later one works in the
    // coordinates of the earlier ones.
    cairo_transform(cairo(), &matrix);
}

void painter::set_colour(engine::colour shade, double alpha) {
    cairo_set_source_rgba(cairo(), shade.red / 255.0, shade.green / 255.0, shade.blue / 255.0, alpha);
}

void painter::set_image(const image& source, const affine& place, cairo_extend_t beyond) {
    cairo_set_source_surface(cairo(), view_of(source).get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cairo());
    // Cairo wants the way from drawing space back to texels, hence the inverse. The shift puts
    // texel (0, 0) at the image's corner, not at the origin.
    const cairo_matrix_t to_texels = to_cairo((place * affine::shift(source.corner())).inverse());
    cairo_pattern_set_matrix(pattern, &to_texels);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, beyond);
}

void painter::draw(const image& source, const affine& place, double alpha) {
    // A flat placement has no inverse for `set_image` to use.
    if (source.empty() || place.flat()) return;
    set_image(source, place);
    cairo_paint_with_alpha(cairo(), alpha);
}

void painter::fill(const engine::rect& box) {
    cairo_rectangle(cairo(), box.left, box.top, box.width(), box.height());
    cairo_fill(cairo());
}

void painter::outline(const engine::rect& box, double width) {
    // A stroke straddles its path, so the path moves in by half the width: a box from 0 to 10 with
    // a line of 1 is traced from 0.5 to 9.5.
    const engine::rect line = box.grown(-width / 2);
    cairo_rectangle(cairo(), line.left, line.top, line.width(), line.height());
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

void painter::cross(engine::vec2 at, double reach) {
    // The bars overlap in the middle, where a translucent colour is laid on twice: 0.7 becomes
    // 0.91.
    fill(engine::rect::around(at, {reach, 0.5}));
    fill(engine::rect::around(at, {0.5, reach}));
}

void painter::label(engine::vec2 baseline, const std::string& text, engine::colour shade) {
    cairo_select_font_face(cairo(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo(), 12);
    // The black shadow goes first so that the text covers it. The painter's colour is changed
    // afterwards, so callers must set theirs again.
    for (const int offset : {1, 0}) {
        set_colour(offset ? engine::colours::black : shade);
        cairo_move_to(cairo(), baseline.x + offset, baseline.y + offset);
        cairo_show_text(cairo(), text.c_str());
    }
    // Showing text leaves a current point behind, which should not leak into the next path.
    cairo_new_path(cairo());
}

}  // namespace bake
