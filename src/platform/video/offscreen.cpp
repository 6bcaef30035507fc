/*
 * Draws pictures with the ordinary renderer into a window that no display shows, and reads the
 * pixels back as a surface or writes them to a PNG file.
 */
#include "platform/video/offscreen.h"

#include <SDL_image.h>

#include "platform/video/texels.h"

namespace platform {
namespace {

subsystem start_without_display() {
    // Must come before SDL's video starts, which picks its driver then; the override priority
    // beats one named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {SDL_INIT_VIDEO, "draw off screen"};
}

SDL_Window* open_window(int width, int height) {
    ask_for_colour_only_windows();
    ask_for_threads_to_fill(width * height);
    return or_fail_to("draw off screen", SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
}

}  // namespace

// The members start in the order of their declaration: the window needs video running, and the
// renderer needs the window.
offscreen::offscreen(int width, int height, const std::filesystem::path& asset_dir)
    : video_(start_without_display()), window_(open_window(width, height)), renderer_(*window_, asset_dir) {}

surface_ptr offscreen::render(const engine::canvas& picture) {
    renderer_.clear();
    renderer_.draw(picture);
    return renderer_.read_pixels();
}

void offscreen::save_png(const engine::canvas& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(render(picture).get(), file.c_str()) != 0) fail_to("write " + file.string());
}

}  // namespace platform
