#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "bake/art/affine.h"
#include "engine/colour.h"

namespace bake {

/// A rectangle of premultiplied texels (cairo's 0xAARRGGBB) that knows where it lies.
struct image {
    int left = 0;  ///< In texels from the origin.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels{};

    /// The smallest clear image that holds the box, which is in texels.
    static image covering(const engine::rect& box);

    bool empty() const { return texels.empty(); }
    engine::vec2 corner() const { return {1.0 * left, 1.0 * top}; }
    engine::rect box() const { return engine::rect::at(corner(), {1.0 * width, 1.0 * height}); }

    /// Counted from the image's own corner.
    std::uint32_t& at(int x, int y) { return texels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return texels[y * width + x]; }
};

/// Without its clear border.
image trimmed(const image& source);

image tinted(image source, engine::colour tint);

/// A PNG file whose RGBA bytes are the texels as they are: still premultiplied.
std::string to_png(const image& source);

/// Draws into an image, in texels from the origin until `transform` says otherwise.
class painter {
public:
    explicit painter(image& target);

    cairo_t* cairo() const { return cairo_.get(); }

    void transform(const affine& by);
    void set_colour(engine::colour shade, double alpha = 1);
    /// Makes the image the source of paint, with its origin and texels placed by `place`.
    void set_image(const image& source, const affine& place, cairo_extend_t beyond = CAIRO_EXTEND_NONE);
    void draw(const image& source, const affine& place, double alpha = 1);
    void fill(const engine::rect& box);
    void outline(const engine::rect& box, double width);
    void cross(engine::vec2 at, double reach);
    /// Small print with a shadow, for the pictures that artists look at.
    void label(engine::vec2 baseline, const std::string& text, engine::colour shade);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace bake
