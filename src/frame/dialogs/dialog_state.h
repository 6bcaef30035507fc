#pragma once

#include <string>

#include "engine/instance.h"

namespace gravewick {

enum class dialog_answer { none, first, second, third };

enum class dialog_kind { message, text_input, question, amount, three_buttons };

struct dialog_state {
    /// The game-wide pause.
    bool ask_question() const { return window || inventory || plea; }
    /// Whatever else is open waits beneath the plea, and takes no input until it has gone.
    bool covered() const { return bool(plea); }

    engine::handle<engine::instance> window{};
    engine::handle<engine::instance> inventory{};  ///< The picker of a match, which freezes play as a dialog does.
    engine::handle<engine::instance> plea{};       ///< Stands over the others, in every room, until it is withdrawn.
    dialog_kind kind{};

    std::string string_val{};  ///< What the text input was given.
    int amount = 0;            ///< What the amount picker shows.
};

}  // namespace gravewick
