#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// A piece of gore that takes part in the one live count that keeps them all few.
class counted_gore : public game_object {
protected:
    /// Counts itself, and is removed at once if that makes more than `most`.
    void join_the_count(int most) {
        if (++match().gore_count > most) remove();
    }
    void on_destroy() override { --match().gore_count; }
};

}  // namespace gravewick
