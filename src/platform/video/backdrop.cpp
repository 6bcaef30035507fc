#include "platform/video/backdrop.h"

#include <algorithm>
#include <memory>

#include "platform/video/texels.h"

namespace platform {
namespace {

/// A copy costs the game's thread 5 to 15 ms to read back from the screen, so the view must have rested for a while:
/// a player who stops for a moment often walks on at once.
constexpr int least_still_pictures = 15;

/// Rows of the screen that a copy reads back at once.
constexpr int rows_read_at_once = 64;

}  // namespace

bool backdrop::held_still(const look& drawn) {
    still_pictures_ = drawn == last_ ? still_pictures_ + 1 : 0;
    last_ = drawn;
    return still_pictures_ == least_still_pictures;
}

void backdrop::keep(const look& drawn) {
    // Copied from the screen, the pixels are those of the screen: drawn into a texture of its own, which the
    // rasteriser fills upside down, the copy could differ from the rest in the rounding of a texture coordinate.
    const int width = static_cast<int>(drawn.screen.width());
    const int height = static_cast<int>(drawn.screen.height());
    if (!copy_ || copied_.screen.size() != drawn.screen.size()) {
        copy_ = make_texture(device_, width, height, SDL_ScaleModeNearest);  // Laid texel for pixel, it is exact.
    }
    copied_ = drawn;
    // A band of rows at a time, so that no screen of texels passes through the game's memory at once.
    const int pitch = width * static_cast<int>(sizeof(Uint32));
    const auto texels = std::make_unique_for_overwrite<Uint32[]>(static_cast<std::size_t>(width) * rows_read_at_once);
    for (int top = 0; top < height; top += rows_read_at_once) {
        const int rows = std::min(rows_read_at_once, height - top);
        // Where SDL reads, unlike where it draws, is not moved by the viewport.
        const SDL_Rect on_screen{static_cast<int>(drawn.screen.left), static_cast<int>(drawn.screen.top) + top, width,
                                 rows};
        const SDL_Rect in_texture{0, top, width, rows};
        if (SDL_RenderReadPixels(&device_, &on_screen, texel_format, texels.get(), pitch) != 0 ||
            SDL_UpdateTexture(copy_.get(), &in_texture, texels.get(), pitch) != 0) {
            copy_.reset();
            fail_to("keep a picture");
        }
    }
}

}  // namespace platform
