#pragma once

#include <string>
#include <string_view>

#include "frame/game_object.h"

namespace gravewick {

/// The note that fades in below the mode buttons: the day's mission, or on the console the focused mode.
class mode_info final : public game_object {
public:
    static constexpr kind_of<mode_info, game_object> kind{"mode_info"};

    void show(std::string_view text);

    bool fade = false;  ///< In, as opposed to out.

private:
    void on_create() override;
    void step() override;
    void draw(canvas& canvas) override;

    std::string my_info;
};

}  // namespace gravewick
