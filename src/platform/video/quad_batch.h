#pragma once

#include <array>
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

/// A smoothly filtered texture of premultiplied texels, in one of SDL's pixel formats.
texture_ptr make_texture(SDL_Renderer& device, Uint32 format, int width, int height);

/// Gathers consecutive quads of one texture and blend mode into one drawing call, and drops those that miss the screen.
class quad_batch {
public:
    explicit quad_batch(SDL_Renderer& device) : device_(device) {}

    void set_screen(vec2 size) { screen_ = rect::at({}, size); }

    void add(const texture_area& source, const quad& corners, SDL_Color colour, engine::blend_mode blend) {
        add(source, corners, colour, colour, blend);
    }
    /// Shades from the picture's left edge to its right.
    void add(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
             engine::blend_mode blend);
    bool on_screen(const quad& corners) const;
    void flush();

private:
    SDL_Renderer& device_;
    rect screen_;
    SDL_Texture* texture_ = nullptr;
    engine::blend_mode blend_ = engine::blend_mode::normal;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
