/*
 * A popup with a text above an OK button, which closes itself once answered.
 */
#pragma once

#include <string>

#include "platform/desktop/popup.h"

namespace platform {

class message_box final : public popup {
public:
    message_box(popup_fonts fonts, std::string_view text);

    void update(const engine::input_frame& input) override;

private:
    void draw_contents(engine::canvas& canvas) const override;

    std::string text_;
    // Declared before button_, which is placed from it.
    rect panel_;
    rect button_;
};

}  // namespace platform
