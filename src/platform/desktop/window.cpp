#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/video/texels.h"

namespace platform {
namespace {

constexpr double largest_share_of_display = 0.9;

subsystem start_video() {
    const hushed_errors quiet;
    return {SDL_INIT_VIDEO, "open a display"};
}

/// For lack of a display SDL settles for one that nobody sees.
bool display_is_pretence() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

engine::vec2 comfortable_size(engine::vec2 view) {
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    const double fitting = std::min(display.w / view.x, display.h / view.y) * largest_share_of_display;
    return view * std::max(1.0, std::floor(fitting));
}

SDL_Window* open_window(const window_settings& settings) {
    if (display_is_pretence()) throw std::runtime_error("cannot open a display");
    const engine::vec2 size = settings.size == engine::vec2{} ? comfortable_size(settings.view_size) : settings.size;
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    ask_for_colour_only_windows();
    // As large as the window can grow.
    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(0, &display);
    ask_for_threads_to_fill(std::max(display.w * display.h, static_cast<int>(size.x * size.y)));
    return or_fail_to("open a window",
                      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.x), static_cast<int>(size.y), flags));
}

}  // namespace

window::window(const window_settings& settings)
    : windowed_(settings.windowed), video_(start_video()), window_(open_window(settings)) {
    const engine::vec2 least = settings.view_size / 2;
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(least.x), static_cast<int>(least.y));
}

void window::show() { SDL_ShowWindow(window_.get()); }

void window::place(SDL_Point corner, SDL_Point size) {
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), corner.x, corner.y);
}

void window::set_full_screen(bool on) {
    if (windowed_ || on == size_in_window_.has_value()) return;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (!on) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        // Put back at its old position, the window would creep by its title bar each time.
        const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        return place({centred, centred}, *std::exchange(size_in_window_, std::nullopt));
    }
    SDL_Point& before = size_in_window_.emplace();
    SDL_GetWindowSize(window_.get(), &before.x, &before.y);

    // SDL only asks the window manager for the full screen. Where there is none, the window has to take it.
    SDL_Rect whole{};
    if (SDL_GetDisplayBounds(display, &whole) == 0) place({whole.x, whole.y}, {whole.w, whole.h});
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
