#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "engine/input.h"

namespace platform {

using engine::rect;
using engine::vec2;

struct popup_fonts {
    engine::font_id body{};
    engine::font_id note{};
};

/// A window of the platform's own that holds up the game until it is answered. It is drawn rather than left to the
/// desktop, whose dialogs would not answer to a gamepad and may hide behind a full screen.
class popup {
public:
    static constexpr vec2 view_size{480, 320};

    explicit popup(popup_fonts fonts) : fonts_(fonts) {}
    popup(const popup&) = delete;
    popup& operator=(const popup&) = delete;
    virtual ~popup() = default;

    virtual void update(const engine::input_frame& input) = 0;
    /// Makes the canvas a picture to lay over the game's.
    void draw(engine::canvas& canvas) const;
    bool closed() const { return closed_; }

protected:
    static constexpr engine::colour ink = engine::colour::rgb(0x17121c);
    static constexpr engine::colour paper = engine::colour::rgb(0xf4eee2);
    static constexpr engine::colour slate = engine::colour::rgb(0x514a68);
    static constexpr engine::colour accent = engine::colour::rgb(0xe3232d);
    static constexpr engine::colour gold = engine::colour::rgb(0xffd95e);

    virtual void draw_contents(engine::canvas& canvas) const = 0;
    void close() { closed_ = true; }
    const popup_fonts& fonts() const { return fonts_; }

    static bool any_pad_pressed(const engine::input_frame& input, engine::pad_button button);
    static void draw_plate(engine::canvas& canvas, const rect& area, double radius, engine::colour fill);
    static void draw_panel(engine::canvas& canvas, const rect& area);
    void draw_button(engine::canvas& canvas, const rect& area, std::string_view label, engine::colour fill) const;
    /// In the middle of `area`, squeezed to its width.
    void draw_lines(engine::canvas& canvas, std::string_view text, const rect& area) const;
    double height_of(std::string_view text) const;

private:
    popup_fonts fonts_;
    bool closed_ = false;
};

}  // namespace platform
