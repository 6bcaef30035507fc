#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "platform/sdl/sdl.h"

namespace platform {

struct window_settings {
    std::string title{};
    engine::vec2 view_size{};
    engine::vec2 size{};    ///< At zero, as many whole views across as fit the display with room to spare.
    bool windowed = false;  ///< Never takes the full screen.
};

/// The game's window, hidden until it has something to show.
class window {
public:
    /// Throws std::runtime_error when there is no display.
    explicit window(const window_settings& settings);

    SDL_Window& handle() const { return *window_; }
    void show();
    bool minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }
    void set_full_screen(bool on);

private:
    void place(SDL_Point corner, SDL_Point size);

    bool windowed_;
    subsystem video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    std::optional<SDL_Point> size_in_window_;  ///< What to go back to; only while on the full screen.
};

}  // namespace platform
