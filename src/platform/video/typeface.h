#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/geometry.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// White, premultiplied, and cut to its ink.
struct glyph_bitmap {
    int width = 0;
    int height = 0;
    engine::vec2 corner{};  ///< Relative to the pen on the baseline.
    std::vector<Uint32> texels{};
};

/// One font file, at any size, and another for the letters that it lacks.
class typeface {
public:
    static constexpr int steps_per_pixel = 4;  ///< How finely sizes are told apart.

    /// Without a `fallback`, a missing letter shows as the file's box.
    explicit typeface(const std::filesystem::path& file, const std::filesystem::path& fallback = {});

    /// In ems, so that a text is as wide in a small window as in a large one.
    double advance(char32_t character);

    /// What `second` moves by when it follows `first`, in ems.
    double kerning(char32_t first, char32_t second);
    /// With an `outline` above 0, only a stroke that reaches so many pixels to each side of the contour.
    glyph_bitmap rasterise(char32_t character, int em_steps, int outline);
    /// Only the half of that stroke that lies outside the letter.
    glyph_bitmap rasterise_halo(char32_t character, int em_steps, int outline);

private:
    struct library {
        library();
        library(const library&) = delete;
        library& operator=(const library&) = delete;
        ~library() { TTF_Quit(); }
    };

    /// The font that draws the letter: the file's own, unless only the fallback has it.
    TTF_Font* font_for(char32_t character);

    library library_;
    owned<TTF_Font, TTF_CloseFont> font_;
    owned<TTF_Font, TTF_CloseFont> fallback_;
    std::unordered_map<char32_t, double> advances_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

}  // namespace platform
