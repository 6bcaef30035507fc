#pragma once

#include <compare>
#include <map>

#include "platform/video/quad_batch.h"
#include "platform/video/typeface.h"

namespace platform {

struct glyph_key {
    typeface* face;
    char32_t character;
    int em_steps;
    int outline;
    bool halo;  ///< The outline leaves the letter itself clear.

    auto operator<=>(const glyph_key&) const = default;
};

struct glyph {
    texture_area picture{};
    rect box{};  ///< In texels, relative to the pen; empty for a blank.
};

/// The glyphs in use, in rows on one texture. When that is full it starts afresh, on a larger one up to a limit.
class glyph_cache {
public:
    /// `batch` is flushed before a glyph that it may hold is overwritten.
    glyph_cache(SDL_Renderer& device, quad_batch& batch);

    glyph find(const glyph_key& key);

private:
    void start_afresh();
    glyph store(const glyph_bitmap& bitmap);
    SDL_Rect reserve(int width, int height);

    SDL_Renderer& device_;
    quad_batch& batch_;
    texture_ptr page_;
    int page_size_ = 0;
    std::map<glyph_key, glyph> glyphs_;
    SDL_Point next_{};
    int row_height_ = 0;
};

}  // namespace platform
