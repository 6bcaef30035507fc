#pragma once

#include "frame/controls/controls.h"
#include "frame/controls/touch_stick.h"

namespace gravewick {

/// The move stick: sideways walks, well up jumps.
class virtual_move_tatti final : public touch_stick {
public:
    static constexpr kind_of<virtual_move_tatti, touch_stick> kind{"virtual_move_tatti"};
    virtual_move_tatti();

    walk_input way;

private:
    void on_input() override;
};

}  // namespace gravewick
