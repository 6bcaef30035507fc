#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "platform/sdl/sdl.h"

namespace platform {

using engine::rect;
using engine::vec2;

/// Part of a texture, in fractions of its size.
struct texture_area {
    SDL_Texture* texture = nullptr;
    rect uv{0, 0, 1, 1};
};

/// Clockwise from the top left of the picture that it shows.
using quad = std::array<vec2, 4>;

/// Carries a picture's own coordinates to the pixels of the screen.
struct projection {
    static projection placing(vec2 origin, vec2 scale, double angle);

    vec2 operator()(vec2 point) const { return origin + across * point.x + down * point.y; }
    quad operator()(const rect& box) const;

    vec2 origin;
    vec2 across;
    vec2 down;
};

SDL_Color premultiplied(engine::colour colour, double alpha);

/// Gathers a picture's quads until `flush`, which leaves out those that later opaque ones hide, and the hidden parts of
/// large ones, and draws the rest in order: consecutive quads of one texture and blend mode in one drawing call. Quads
/// that miss the screen are dropped.
class quad_batch {
public:
    explicit quad_batch(SDL_Renderer& device) : device_(device) {}

    void set_screen(vec2 size) { screen_ = rect::at({}, size); }

    /// `opaque` tells that every texel of the source, and those next to it, has full alpha.
    void add(const texture_area& source, const quad& corners, SDL_Color colour, engine::blend_mode blend,
             bool opaque = false) {
        add(source, corners, colour, colour, blend, opaque);
    }
    /// Shades from the picture's left edge to its right.
    void add(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right, engine::blend_mode blend,
             bool opaque = false);
    bool on_screen(const quad& corners) const;
    void flush();

    /// Whether quads that others hide are drawn all the same: the picture is the same either way.
    void draw_hidden(bool drawn) { draw_hidden_ = drawn; }

private:
    /// What a quad leaves in every pixel that it covers, whatever was there: its drawing needs no blending, and what
    /// was drawn there before need not be drawn at all.
    struct piece {
        SDL_Texture* texture;
        std::array<SDL_Vertex, 4> corners;
        rect bounds;
        engine::blend_mode blend;
        bool replaces;
        /// Upright and of one colour, so that any upright part of it can be drawn as a quad of its own.
        bool divisible;
        bool hidden = false;
        /// When some of it is hidden, the parts of it that are drawn instead of the whole: `part_count` of `parts_`,
        /// from `first_part`.
        std::uint32_t first_part = 0;
        std::uint32_t part_count = 0;

        static piece of(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
                        engine::blend_mode blend, bool opaque);
        /// The corners of the part of a divisible quad that lies in an upright area of the screen.
        std::array<SDL_Vertex, 4> part(const rect& area) const;
    };

    void draw_all(std::vector<piece>& pieces);
    void find_shown(std::vector<piece>& pieces);
    /// Draws quads of one texture and blend mode, long stretches of them that replace what is under them apart.
    void draw_run(std::span<const piece> run);
    void draw(std::span<const piece> run);

    SDL_Renderer& device_;
    rect screen_;
    bool draw_hidden_ = false;
    std::vector<piece> pieces_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<rect> parts_;
};

}  // namespace platform
