#pragma once

#include "frame/game.h"

namespace gravewick {

enum class reset_kind { none, profile, skills };

/// Asks before the profile or the skill points are reset, and resets them on a yes.
struct reset_question {
    /// Once a frame.
    void poll(game& game);

    reset_kind question = reset_kind::none;
};

}  // namespace gravewick
