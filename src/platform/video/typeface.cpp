/*
 * Measures letters and turns them into bitmaps with SDL_ttf. Advances and kernings are taken at
 * one large size, kept, and given in ems; bitmaps are made anew at the size asked for. All of this
 * shares the same font handles, whose size and outline persist between calls, so each method sets
 * the size before it uses a font, and `rasterise` puts the outline back to 0.
 */
#include "platform/video/typeface.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr int measuring_size = 1024;
// At this resolution a point is a pixel, so a font size is also the em in pixels.
constexpr unsigned points_per_inch = 72;
// Multiplying by it copies a coverage into all four bytes: 0x80 becomes 0x80808080, half-covered
// white with its alpha already multiplied in.
constexpr Uint32 every_channel = 0x01010101;

bool is_latin_letter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

Uint32 coverage(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and the row is walked in 32-bit words, hence the 4. Alpha is the top
    // byte of the library's blended surfaces, so the shift leaves nothing else to mask off.
    const auto* row = static_cast<const Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
    return row[x] >> surface.format->Ashift;
}

SDL_Rect inked_part(const SDL_Surface& surface) {
    SDL_Point least{surface.w, surface.h};
    SDL_Point most{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(surface, x, y) == 0) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x), std::max(most.y, y)};
        }
    }
    // Nothing was inked, as with a space: an empty rectangle, and so a bitmap without texels.
    if (most.x < 0) return {};
    return {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

TTF_Font* open_font(const std::filesystem::path& file) {
    TTF_Font* font = or_fail_to("load " + file.string(), TTF_OpenFont(file.c_str(), measuring_size));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

// SDL_ttf counts its starts, so each typeface pairs one with the `TTF_Quit` of its own `library_`.
// That member is declared before the fonts: it starts before they open and quits after they close.
typeface::library::library() {
    if (TTF_Init() != 0) fail_to("start the font library");
}

typeface::typeface(const std::filesystem::path& file, const std::filesystem::path& fallback)
    : font_(open_font(file)), fallback_(fallback.empty() ? nullptr : open_font(fallback)) {}

TTF_Font* typeface::font_for(char32_t character) {
    const bool borrowed = fallback_ && !TTF_GlyphIsProvided32(font_.get(), character) &&
                          TTF_GlyphIsProvided32(fallback_.get(), character);
    return borrowed ? fallback_.get() : font_.get();
}

double typeface::advance(char32_t character) {
    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        int pixels = 0;
        TTF_Font* font = font_for(character);
        // The last `rasterise` may have left another size set. A glyph 512 pixels wide at this
        // size advances by 0.5 em.
        TTF_SetFontSizeDPI(font, measuring_size, points_per_inch, points_per_inch);
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<double>(pixels) / measuring_size;
    }
    return entry->second;
}

double typeface::kerning(char32_t first, char32_t second) {
    // After an "f" the library may measure a ligature, which is never drawn.
    if (!is_latin_letter(first) || !is_latin_letter(second) || first == U'f') return 0;
    // A new entry starts at 0 and stays so if the measuring below fails.
    const auto [entry, is_new] = kernings_.try_emplace({first, second});
    if (is_new) {
        // The library kerns only whole lines. The bars keep ink that juts out of a letter from counting as width.
        const std::array<char, 5> line{'|', static_cast<char>(first), static_cast<char>(second), '|'};
        // What the four characters take without kerning. With advances of 0.5, 0.75 and twice 0.25
        // that is 1.75 em; a line measured at 1728 pixels is 1.6875 em, so the kerning is -0.0625.
        const double apart = advance(first) + advance(second) + 2 * advance(U'|');
        int pixels = 0;
        // Set here as well, because `advance` leaves the size alone when it already knows the
        // answer.
        TTF_SetFontSizeDPI(font_.get(), measuring_size, points_per_inch, points_per_inch);
        if (TTF_SizeUTF8(font_.get(), line.data(), &pixels, nullptr) == 0) {
            entry->second = static_cast<double>(pixels) / measuring_size - apart;
        }
    }
    return entry->second;
}

glyph_bitmap typeface::rasterise(char32_t character, int em_steps, int outline) {
    TTF_Font* font = font_for(character);
    // 72 / 4 = 18 dots per inch make each point a quarter of a pixel: 50 steps give an em of 12.5
    // pixels.
    constexpr unsigned resolution = points_per_inch / steps_per_pixel;
    TTF_SetFontSizeDPI(font, em_steps, resolution, resolution);

    // The library lays the glyph out as a line of text, which grows to hold whatever juts out of it.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands in the rendered line. Ink that starts 2 pixels left of the pen, with an
    // outline of 3, pushes it to x = 5.
    const SDL_Point pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(font), top) + outline};

    TTF_SetFontOutline(font, outline);
    const surface_ptr line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // A leftover outline would widen what `advance` and `kerning` measure later.
    TTF_SetFontOutline(font, 0);
    if (!line) return {};  // A character without width.

    const SDL_Rect ink = inked_part(*line);
    glyph_bitmap bitmap{ink.w, ink.h, {static_cast<double>(ink.x - pen.x), static_cast<double>(ink.y - pen.y)}};
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) bitmap.texels.push_back(coverage(*line, x, y) * every_channel);
    }
    return bitmap;
}

glyph_bitmap typeface::rasterise_halo(char32_t character, int em_steps, int outline) {
    glyph_bitmap halo = rasterise(character, em_steps, outline);
    const glyph_bitmap letter = rasterise(character, em_steps, 0);
    // Both corners are relative to the same pen, so their difference is where the letter lies
    // within the halo, in whole pixels.
    const engine::vec2 inset = letter.corner - halo.corner;
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            const int column = x + static_cast<int>(inset.x);
            const int row = y + static_cast<int>(inset.y);
            if (column < 0 || row < 0 || column >= halo.width || row >= halo.height) continue;
            Uint32& texel = halo.texels[row * halo.width + column];
            // Whole words can be compared and subtracted because their four bytes are equal, so
            // none borrows from the next: 0xffffffff less 0x40404040 is 0xbfbfbfbf.
            texel -= std::min(texel, letter.texels[y * letter.width + x]);
        }
    }
    return halo;
}

}  // namespace platform
