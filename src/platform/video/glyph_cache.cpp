/*
 * Looks up a glyph's place on one shared texture, and on a miss rasterises it, reserves a slot and
 * uploads its texels. Slots fill rows from left to right, and rows from top to bottom. When the
 * page is full, all glyphs are forgotten together, so a place found earlier holds only until a
 * later miss starts the page afresh.
 */
#include "platform/video/glyph_cache.h"

#include <algorithm>

#include "platform/video/texels.h"

namespace platform {
namespace {

constexpr int first_page_size = 512;
constexpr int largest_page_size = 2048;
/// Clear texels round each glyph: one for its edge to fade into, one to keep the filter off its neighbours.
constexpr int margin = 2;

}  // namespace

glyph_cache::glyph_cache(SDL_Renderer& device, quad_batch& batch) : device_(device), batch_(batch) { start_afresh(); }

void glyph_cache::start_afresh() {
    // Quads still waiting in the batch may use the old page, which is about to be replaced or
    // overwritten.
    batch_.flush();
    glyphs_.clear();
    next_ = {};
    row_height_ = 0;
    if (page_size_ == largest_page_size) return;
    // From 0 the size goes to 512, 1024 and 2048; from then on the same texture is refilled.
    page_size_ = std::max(first_page_size, 2 * page_size_);
    page_ = make_texture(device_, page_size_, page_size_);
}

glyph glyph_cache::find(const glyph_key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const glyph made = store(key.halo ? key.face->rasterise_halo(key.character, key.em_steps, key.outline)
                                      : key.face->rasterise(key.character, key.em_steps, key.outline));
    // Entered only after storing, which may have emptied the map.
    glyphs_.emplace(key, made);
    return made;
}

glyph glyph_cache::store(const glyph_bitmap& bitmap) {
    if (bitmap.texels.empty()) return {};
    const SDL_Rect slot = reserve(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    // All zero at first, so the upload also wipes whatever an earlier glyph left in the margins.
    std::vector<Uint32> texels(static_cast<std::size_t>(slot.w) * slot.h);
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.texels.begin() + row * bitmap.width, bitmap.width,
                    texels.begin() + (row + margin) * slot.w + margin);
    }
    SDL_UpdateTexture(page_.get(), &slot, texels.data(), slot.w * static_cast<int>(sizeof(Uint32)));

    const vec2 size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    const vec2 corner{static_cast<double>(slot.x + margin), static_cast<double>(slot.y + margin)};
    // Picture and box both grow by one texel, which keeps them in step.
    return {{page_.get(), rect::at(corner / page_size_, size / page_size_).grown(1.0 / page_size_)},
            rect::at(bitmap.corner, size).grown(1)};
}

SDL_Rect glyph_cache::reserve(int width, int height) {
    // With 500 of 512 texels taken, a slot 20 wide opens a new row below the tallest slot of this
    // one.
    if (next_.x + width > page_size_) {
        next_ = {0, next_.y + row_height_};
        row_height_ = 0;
    }
    if (next_.y + height > page_size_) start_afresh();
    while (std::max(width, height) > page_size_ && page_size_ < largest_page_size) start_afresh();
    const SDL_Rect slot{next_.x, next_.y, width, height};
    next_.x += width;
    row_height_ = std::max(row_height_, height);
    return slot;
}

}  // namespace platform
