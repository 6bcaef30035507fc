#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/catalogue.h"
#include "platform/video/quad_batch.h"
#include "platform/video/texels.h"

namespace platform {

/// A part of a frame, in room pixels relative to the sprite's origin.
struct frame_part {
    rect box;
    bool opaque = false;  ///< Every texel that smooth filtering reaches in it is opaque.
};

struct atlas_frame {
    std::size_t page = 0;
    rect texels{};  ///< Empty for a frame that shows nothing.
    rect box{};     ///< In room pixels, relative to the sprite's origin.
    /// The parts of `box` that show something, once the page is loaded, the opaque ones apart from the others; until
    /// then, or when all of it shows and none of it is known to be opaque, empty. Clear texels change no pixel in any
    /// blend mode, and a large frame is often mostly clear; what opaque texels cover need not be drawn.
    std::vector<frame_part> shown_parts{};
};

/// The baked pages of pictures, of which only those in use are on the graphics card. Throws std::runtime_error for a
/// file that is missing or broken.
class atlas {
public:
    atlas(SDL_Renderer& device, std::filesystem::path asset_dir);

    /// Changes to the set of pages that suits so many screen pixels to a room pixel. True when that dropped all pages.
    bool suit_zoom(double zoom);
    /// Loads the pages of these groups, and drops all others.
    void keep_only(std::span<const std::string_view> groups);

    const atlas_frame& frame(engine::sprite_id sprite, int number);
    /// Loads the frame's page if need be.
    texture_area picture_of(const atlas_frame& frame);
    /// A copy of the frame's texels, for use away from the graphics card.
    surface_ptr cut_out(const atlas_frame& frame) const;

private:
    struct page {
        std::string file;
        std::string group;
        texture_ptr texture{};
        vec2 size{};
    };

    void open(std::string_view index);
    void read_index(const std::filesystem::path& file);
    texel_picture decode(const page& wanted) const;
    void upload(page& target, const SDL_Surface& texels);
    void find_shown_parts(const page& loaded, const SDL_Surface& texels);

    SDL_Renderer& device_;
    std::filesystem::path folder_;
    std::string_view index_;
    std::vector<page> pages_;
    std::unordered_map<std::string, std::vector<atlas_frame>> by_name_;
    std::vector<std::vector<atlas_frame*>> on_page_;         ///< The frames that each page holds.
    std::vector<const std::vector<atlas_frame>*> by_index_;  ///< Filled in as sprites are first drawn.
};

}  // namespace platform
