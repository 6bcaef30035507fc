/*
 * Runs the game's frames: finish_frame stores the picture, draws it unless the loop is late, then
 * sleeps until the next one is due. A popup takes over that loop in run_until_closed, which polls
 * the input itself and lays the popup over the stored picture, so the caller is blocked until it
 * ends. Both loops pace themselves by the same clock.
 */
#include "platform/desktop/host.h"

#include <cerrno>
#include <iostream>

#include "platform/desktop/calendar.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/text_prompt.h"
#include "platform/net/browser.h"

namespace platform {

// The window comes before the renderer and the input, which both need its handle; the order of the
// members in the class decides this.
host::host(const host_settings& settings)
    : fonts_(settings.fonts),
      verbose_(settings.verbose),
      window_(settings.window),
      renderer_(window_.handle(), settings.asset_dir),
      input_(window_.handle(), settings.window.view_size) {
    if (settings.icon) SDL_SetWindowIcon(&window_.handle(), renderer_.cut_out(settings.icon).get());
}

// As skipped_picture_ starts out true, the first picture is drawn even if it is late.
void host::finish_frame(const engine::canvas& picture) {
    picture_ = picture;
    // A machine that cannot keep up loses every other picture before the game slows down.
    skipped_picture_ = clock_.behind() && !skipped_picture_;
    if (!skipped_picture_) present();
    clock_.wait_for_next_frame();
}

void host::present(const engine::canvas& overlay) {
    // Only the drawing is left out: the callers still wait on the clock, so a minimised game keeps
    // its pace.
    if (window_.minimised()) return;
    window_.show();
    renderer_.clear();
    renderer_.draw(picture_);
    renderer_.draw(overlay);
    renderer_.present();
}

void host::run_until_closed(popup& shown, const std::function<bool()>& still_wanted) {
    const bool cursor_was_visible = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
    set_cursor_visible(true);
    input_.forget_held();
    engine::canvas overlay;
    // A request to quit ends the loop with the popup still open. An empty still_wanted puts no
    // condition on it.
    while (!shown.closed() && !input_.quit_requested() && (!still_wanted || still_wanted())) {
        shown.update(input_.poll());
        shown.draw(overlay);
        present(overlay);
        clock_.wait_for_next_frame();
    }
    input_.forget_held();
    set_cursor_visible(cursor_was_visible);
}

void host::show_message_box_while(std::string_view text, const std::function<bool()>& still_wanted) {
    message_box box(fonts_, text);
    run_until_closed(box, still_wanted);
}

std::string host::prompt_text(std::string_view prompt, std::string_view preset) {
    const auto width_of = [this](std::string_view text, engine::font_id font) {
        return renderer_.width_of(text, font);
    };
    text_prompt box(fonts_, width_of, prompt, preset);
    run_until_closed(box);
    // After a request to quit the box is not closed, so text that was never accepted is dropped.
    return box.closed() ? box.text() : "";
}

engine::calendar_date host::today() const { return local_date(); }

void host::set_power_save(bool on) { on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

void host::set_cursor_visible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void host::open_url(std::string_view url) {
    if (!open_in_browser(url)) warn("cannot open " + std::string(url) + " in a browser");
}

void host::debug_log(std::string_view line) {
    if (verbose_) warn(line);
}

void host::warn(std::string_view line) { std::cerr << program_invocation_short_name << ": " << line << '\n'; }

}  // namespace platform
