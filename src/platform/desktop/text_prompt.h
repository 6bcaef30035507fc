#pragma once

#include <functional>
#include <string>

#include "platform/desktop/popup.h"

namespace platform {

/// Asks for one line of text, from a real keyboard or from its own, which takes touches, clicks and a gamepad.
class text_prompt final : public popup {
public:
    using measure = std::function<double(std::string_view text, engine::font_id font)>;

    text_prompt(popup_fonts fonts, measure width_of, std::string_view prompt, std::string_view preset);

    void update(const engine::input_frame& input) override;
    /// Empty once the prompt is cancelled.
    const std::string& text() const { return text_; }

private:
    /// On the grid of keys; in the last row, each key has two columns.
    struct place {
        int column = 0;
        int row = 0;

        bool operator==(const place&) const = default;
    };

    enum class command { shift, space, erase, cancel, accept };

    static rect area_of(place key);
    static place direction_of(const engine::gamepad& pad);
    char character_at(place key) const;

    void read_keyboard(const engine::input_frame& input);
    void read_pointer(const engine::pointer_state& pointer);
    void read_pads(const engine::input_frame& input);
    void steer(place direction);
    void strike(place key);
    void carry_out(command wanted);
    void type(std::string_view bytes);

    void draw_contents(engine::canvas& canvas) const override;
    void draw_field(engine::canvas& canvas) const;
    void draw_keys(engine::canvas& canvas) const;

    measure width_of_;
    std::string prompt_;
    std::string text_;
    bool capitals_;
    place focus_{0, 1};
    place held_direction_{};
    int frames_held_ = 0;
    int frames_since_typing_ = 0;
    bool pad_connected_ = false;
};

}  // namespace platform
