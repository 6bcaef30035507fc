#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "platform/video/glyph_cache.h"

namespace platform {

/// Draws texts from glyphs that are rasterised at the size they have on the screen.
class typesetter {
public:
    typesetter(SDL_Renderer& device, quad_batch& batch, std::filesystem::path asset_dir);

    /// `origin` is in screen pixels, of which `zoom` make a room pixel.
    void draw(std::string_view text, vec2 origin, double zoom, const engine::text_style& style);

    /// Of the longest line, in room pixels.
    double width_of(std::string_view text, engine::font_id font);

private:
    struct letter {
        char32_t character;
        vec2 pen;  ///< In room pixels from the text's position, before any scaling.
    };

    /// How one text's glyphs are made and where they go.
    struct setting {
        typeface* face;
        int em_steps;
        projection pen_to_screen;
        projection glyph_to_screen;
        bool snap_x;
        bool snap_y;
        engine::blend_mode blend;
    };

    typeface& face_of(engine::font_id font);
    double lay_out(std::string_view text, const engine::text_style& style);
    void stamp(const setting& set, vec2 offset, int outline, SDL_Color colour);

    quad_batch& batch_;
    std::filesystem::path folder_;
    std::map<std::string_view, typeface> faces_;
    glyph_cache glyphs_;
    std::vector<letter> letters_;  ///< Of the text that was laid out last.
};

}  // namespace platform
