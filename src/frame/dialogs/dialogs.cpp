/*
 * Gives the rest of the game plain functions for the modal window and the plea, so that no caller
 * handles either object. Each dialog function packs its arguments into a request and hands it to
 * the one HUD_message, which is created when there is none. The plea is a separate object, so
 * raising it leaves the open dialog's state alone.
 */
#include "frame/dialogs/dialogs.h"

#include "frame/dialogs/HUD_message.h"
#include "frame/dialogs/plea_window.h"

namespace gravewick {
namespace {

dialog_answer ask(game& game, const dialog_request& request) {
    // An answered window that has not gone yet is found and used again, so a second one is never
    // created here.
    auto* window = game.first<HUD_message>();
    if (!window) window = &game.create<HUD_message>(game.view_corner);
    return window->ask(request);
}

}  // namespace

dialog_answer dialog_message(game& game, std::string_view text, sprite_id picture) {
    return ask(game, {.kind = dialog_kind::message, .message_string = std::string(text), .picture = picture});
}

dialog_answer dialog_question(game& game, std::string_view text) {
    return ask(game, {.kind = dialog_kind::question, .message_string = std::string(text)});
}

dialog_answer dialog_question_ext(game& game, std::string_view text) {
    return ask(game, {.kind = dialog_kind::three_buttons, .message_string = std::string(text)});
}

dialog_answer dialog_amount(game& game, std::string_view text, int max_amount) {
    return ask(game, {.kind = dialog_kind::amount, .message_string = std::string(text), .max_amount = max_amount});
}

// The preset serves only the platform's own prompt; the desktop window does not use it.
dialog_answer dialog_string(game& game, std::string_view prompt, std::string_view preset) {
    if (game.on(platform_kind::desktop)) {
        return ask(game, {.kind = dialog_kind::text_input, .message_string = std::string(prompt)});
    }
    game.dialog.string_val = game.device().prompt_text(prompt, preset);
    // The desktop window answers OK with first, so callers should test for anything but none.
    return dialog_answer::second;
}

void close_dialog(game& game) {
    if (auto* window = game.first<HUD_message>()) window->close();
}

void raise_plea(game& game, std::string_view text) {
    auto* plea = game.first<plea_window>();
    // Raising it again only replaces the text, so one withdrawal is enough.
    if (!plea) plea = &game.create<plea_window>(game.view_corner);
    plea->text = text;
}

void withdraw_plea(game& game) { game.remove_all<plea_window>(); }

}  // namespace gravewick
