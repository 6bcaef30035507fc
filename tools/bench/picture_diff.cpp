// Compares two pictures of the same size pixel by pixel. Usage: gravewick-picture-diff BEFORE.png AFTER.png [LEAST]
//
// Prints the largest difference of a channel, in steps of 255, the mean difference of a channel, how many pixels differ
// by more than LEAST (0 unless given), and the box round them. Exits 1 when any does, 2 when the pictures cannot be
// compared.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <SDL_image.h>

namespace {

using surface_ptr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

surface_ptr load_rgb(const char* file) {
    const surface_ptr loaded(IMG_Load(file), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface};
}

struct difference {
    int largest = 0;
    long long steps = 0;  ///< Of all channels together.
    long pixels_over = 0;
    SDL_Rect box{};  ///< Round the pixels over.
    void count(int x, int y) {
        if (pixels_over++ == 0) box = {x, y, 1, 1};
        const SDL_Rect pixel{x, y, 1, 1};
        SDL_UnionRect(&box, &pixel, &box);
    }
};

difference compare(const SDL_Surface& before, const SDL_Surface& after, int least) {
    constexpr int channels = 3;
    difference found;
    for (int y = 0; y < before.h; ++y) {
        const auto* one = static_cast<const Uint8*>(before.pixels) + static_cast<std::ptrdiff_t>(y) * before.pitch;
        const auto* other = static_cast<const Uint8*>(after.pixels) + static_cast<std::ptrdiff_t>(y) * after.pitch;
        for (int x = 0; x < before.w; ++x) {
            int most = 0;
            for (int channel = 0; channel < channels; ++channel) {
                const int steps = std::abs(one[x * channels + channel] - other[x * channels + channel]);
                most = std::max(most, steps);
                found.steps += steps;
            }
            found.largest = std::max(found.largest, most);
            if (most > least) found.count(x, y);
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "Usage: %s BEFORE.png AFTER.png [LEAST]\n", argv[0]);
        return 2;
    }
    const int least = argc == 4 ? std::atoi(argv[3]) : 0;
    const surface_ptr before = load_rgb(argv[1]);
    const surface_ptr after = load_rgb(argv[2]);
    if (!before || !after) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 2;
    }
    if (before->w != after->w || before->h != after->h) {
        std::fprintf(stderr, "%dx%d against %dx%d\n", before->w, before->h, after->w, after->h);
        return 2;
    }
    const difference found = compare(*before, *after, least);
    const int pixels = before->w * before->h;
    std::printf("largest %d, mean %.3f, over %d: %ld of %d pixels", found.largest,
                static_cast<double>(found.steps) / (3.0 * pixels), least, found.pixels_over, pixels);
    if (found.pixels_over > 0)
        std::printf(", within %dx%d at %d,%d", found.box.w, found.box.h, found.box.x, found.box.y);
    std::printf("\n");
    return found.pixels_over == 0 ? 0 : 1;
}
