#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The editor of the touch layout. Its buttons are a working copy, which only Save writes to the file.
class layout_creator final : public game_object {
public:
    static constexpr kind_of<layout_creator, game_object> kind{"layout_creator"};

private:
    void on_create() override;
    void end_step() override;
    void draw(canvas& canvas) override;

    void save_controls();
    void restore_defaults();
    void leave();
};

}  // namespace gravewick
