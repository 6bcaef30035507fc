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

    /// The screen has just been cleared for a new picture. Its first `flush` starts from a copy of what held still in
    /// the last pictures, as far as it can be drawn before the rest: a still backdrop is drawn only once, whatever
    /// moves in front of it or among it.
    void begin_picture() { first_flush_ = true; }
    /// Textures have been dropped or written over, so that what was kept may show what is gone.
    void forget_kept();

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
        /// Tells pieces apart at a glance: those of another key differ, those of one key almost always match.
        std::uint64_t key = 0;
        bool hidden = false;
        /// When some of it is hidden, the parts of it that are drawn instead of the whole: `part_count` of `parts_`,
        /// from `first_part`.
        std::uint32_t first_part = 0;
        std::uint32_t part_count = 0;

        static piece of(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
                        engine::blend_mode blend, bool opaque);
        /// The corners of the part of a divisible quad that lies in an upright area of the screen.
        std::array<SDL_Vertex, 4> part(const rect& area) const;
        bool operator==(const piece& other) const;
    };

    void draw_all(std::vector<piece>& pieces);
    void find_shown(std::vector<piece>& pieces);
    /// Draws quads of one texture and blend mode, long stretches of them that replace what is under them apart.
    void draw_run(std::span<const piece> run);
    void draw(std::span<const piece> run);
    void start_from_kept();
    /// Where each piece is found again among those of an earlier picture, or their keys, in the same order, or -1.
    template <typename Earlier>
    void find_again(std::span<const Earlier> earlier, std::vector<std::ptrdiff_t>& found) const;
    /// Leaves chosen only those pieces that can be drawn before all others without a change to any pixel: those that
    /// no earlier piece overlaps that is drawn after them. Returns how many are left.
    std::size_t drawable_first(std::vector<char>& chosen) const;
    double fill_of(const std::vector<char>& chosen) const;
    /// Draws the chosen pieces, which come before all others, and keeps a copy of what they leave on the screen.
    void keep(const std::vector<char>& chosen, double fill);

    SDL_Renderer& device_;
    rect screen_;
    bool draw_hidden_ = false;
    std::vector<piece> pieces_;
    std::vector<piece> rest_;  ///< Where those that are left after the kept ones are gathered.
    bool first_flush_ = false;
    /// The keys of what the last picture's first flush drew: how long a piece has held still need not be exact.
    std::vector<std::uint64_t> last_keys_;
    std::vector<piece> kept_;     ///< What `kept_picture_` shows, drawn on a cleared screen.
    double kept_fill_ = 0;        ///< The pixels that the pieces in it fill.
    std::vector<int> last_ages_;  ///< In how many pictures before each piece of the last has held still.
    // Of the first flush's pieces: where each was in an earlier picture, how long it has held still, whether that is
    // long enough to keep it, and whether `kept_picture_` shows it.
    std::vector<std::ptrdiff_t> found_;
    std::vector<int> ages_;
    std::vector<char> still_;
    std::vector<char> in_kept_;
    texture_ptr kept_picture_;
    vec2 kept_size_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<rect> parts_;
};

}  // namespace platform
