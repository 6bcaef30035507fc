#pragma once

#include <filesystem>

#include "platform/video/renderer.h"

namespace platform {

/// The real renderer without a display, for screenshots and tests.
class offscreen {
public:
    offscreen(int width, int height, const std::filesystem::path& asset_dir = default_asset_dir());

    /// As RGB24.
    surface_ptr render(const engine::canvas& picture);
    void save_png(const engine::canvas& picture, const std::filesystem::path& file);
    /// Whether what opaque pictures hide is drawn all the same, which must change no pixel.
    void draw_hidden(bool drawn) { renderer_.draw_hidden(drawn); }

private:
    subsystem video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    renderer renderer_;
};

}  // namespace platform
