/*
 * Gathers the distinct pictures among the sprites' frames, lays them out in shelves on pages and
 * copies each there with a ring of border texels. The patches point into the given sprites and
 * into the result's slot lists, so neither may be resized before pack has written the slots at its
 * end. Sorting has to come between gathering and layout, because a shelf is as tall as its first
 * patch and later ones are not checked against that height.
 */
#include "bake/art/atlas.h"

#include <map>
#include <tuple>

#include "bake/art/reading.h"

namespace bake {
namespace {

constexpr int page_size = 2048;
constexpr int padding = 1;

/// One distinct picture and all the frames that show it.
struct patch {
    const image* picture = nullptr;
    repetition repeats{};
    std::vector<std::optional<atlas::slot>*> users{};
    atlas::slot corner{};  ///< Of the padding.

    int width() const { return picture->width + 2 * padding; }
    int height() const { return picture->height + 2 * padding; }
};

/// Rows of patches, filled from the left. It must be given the tallest first.
class shelves {
public:
    atlas::slot take(int width, int height) {
        // Only the width is tested: heights never increase from call to call, so an open row is at
        // least as tall as the newcomer. A row that has reached 2040 still takes a patch 8 wide,
        // since ending at exactly 2048 is allowed.
        auto row = std::ranges::find_if(rows_, [&](const atlas::slot& end) { return end.x + width <= page_size; });
        if (row == rows_.end()) row = rows_.insert(rows_.end(), open_row(height));
        const atlas::slot taken = *row;
        row->x += width;
        pages_[taken.page].right = std::max<double>(pages_[taken.page].right, row->x);
        return taken;
    }

    /// What is used of each page.
    const std::vector<rect>& pages() const { return pages_; }

private:
    atlas::slot open_row(int height) {
        auto page = std::ranges::find_if(pages_, [&](const rect& used) { return used.bottom + height <= page_size; });
        if (page == pages_.end()) page = pages_.emplace(pages_.end());
        const atlas::slot start{static_cast<int>(page - pages_.begin()), 0, static_cast<int>(page->bottom)};
        page->bottom += height;
        return start;
    }

    std::vector<atlas::slot> rows_;  ///< Where each goes on.
    std::vector<rect> pages_;
};

std::vector<patch> distinct_patches(const std::vector<sprite>& sprites, atlas& result) {
    std::vector<patch> patches;
    // The ring depends on how a frame repeats, so equal texels with other repeats make another
    // patch. The width tells a 2x8 picture from a 4x4 one with the same bytes.
    std::map<std::tuple<int, bool, bool, std::string_view>, std::size_t> known;
    result.slots.reserve(sprites.size());
    for (const sprite& each : sprites) {
        auto slot = result.slots.emplace_back(each.frames.size()).begin();
        for (const image& frame : each.frames) {
            auto* user = &*slot++;
            if (frame.empty()) continue;
            // The longest side that passes is 2046, which one texel of padding at either end
            // brings to 2048.
            if (std::max(frame.width, frame.height) + 2 * padding > page_size) {
                fail("{}: {}x{} texels do not fit a page; lower its resolution", each.name, frame.width, frame.height);
            }
            const std::string_view bytes(reinterpret_cast<const char*>(frame.texels.data()), frame.texels.size() * 4);
            const auto [found, is_new] =
                known.try_emplace({frame.width, each.repeats.across, each.repeats.down, bytes}, patches.size());
            if (is_new) patches.push_back({&frame, each.repeats});
            patches[found->second].users.push_back(user);
        }
    }
    return patches;
}

void copy_padded(const patch& item, image& page) {
    // For a size of 16, -1 becomes 15 if it repeats and 0 if not, while 16 becomes 0 or 15. Adding
    // the size first keeps the remainder from being negative.
    const auto inside = [](int at, int size, bool repeats) {
        return repeats ? (at + size) % size : std::clamp(at, 0, size - 1);
    };
    const image& from = *item.picture;
    for (int y = 0; y < item.height(); ++y) {
        const int row = inside(y - padding, from.height, item.repeats.down);
        for (int x = 0; x < item.width(); ++x) {
            page.at(item.corner.x + x, item.corner.y + y) =
                from.at(inside(x - padding, from.width, item.repeats.across), row);
        }
    }
}

}  // namespace

atlas pack(const std::vector<sprite>& sprites) {
    atlas result;
    std::vector<patch> patches = distinct_patches(sprites, result);
    std::ranges::stable_sort(patches, std::greater(), &patch::height);
    shelves space;
    for (patch& each : patches) each.corner = space.take(each.width(), each.height());
    for (const rect& used : space.pages()) result.pages.push_back(image::covering(used));
    for (const patch& each : patches) {
        copy_padded(each, result.pages[each.corner.page]);
        // The slot skips the ring and names the frame's own first texel.
        for (auto* user : each.users) *user = {each.corner.page, each.corner.x + padding, each.corner.y + padding};
    }
    return result;
}

}  // namespace bake
