#pragma once

#include <string_view>

#include "baked/fonts.h"
#include "frame/game.h"
#include "frame/lettering.h"

/// Every question goes through one modal window, and is polled: keep a flag of your own, call the opener once a frame
/// while it is set, and clear it when an answer comes back.
///
///     if (ask && dialog_question(game(), "Are you sure?") != dialog_answer::none) ask = false;
///
/// An answered window closes by itself: a question, the amount picker and a message that nobody polls in the next
/// frame, the others at the end of this one. The press that answered it reaches nothing underneath; nor does the press
/// that opened it ever answer it. A message takes the window over from any other dialog, and keeps it until it is
/// answered or closed; whoever polls meanwhile waits, and gets his window back at his next call. Of the others, an
/// opener of another kind waits for a dialog that is still being polled, and otherwise takes the window over.
namespace gravewick {

/// Each line of a dialog's text.
inline constexpr text_window dialog_line{300, font0};

/// One button. A single call is enough: the window then polls itself. A picture takes the place of panel and button.
dialog_answer dialog_message(game& game, std::string_view text, sprite_id picture = {});

/// Yes is `first`; no, or going back, is `second`.
dialog_answer dialog_question(game& game, std::string_view text);

/// The pause menu: continue, restart the map, quit.
dialog_answer dialog_question_ext(game& game, std::string_view text);

/// OK is `first` and cancel `second`; the chosen amount is in `dialog_state::amount`.
dialog_answer dialog_amount(game& game, std::string_view text, int max_amount);

/// Leaves the text in `dialog_state::string_val`. Off the desktop the platform's own prompt answers at once.
dialog_answer dialog_string(game& game, std::string_view prompt, std::string_view preset);

/// An answered window goes at the end of this frame, any other at once.
void close_dialog(game& game);

/// A plea, such as the one for a lost pad, stands over every dialog and in every room until it is withdrawn, and takes
/// no answer: whatever it covers waits beneath it as it was, and takes input again once it has gone.
void raise_plea(game& game, std::string_view text);
void withdraw_plea(game& game);

}  // namespace gravewick
