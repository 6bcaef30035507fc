/*
 * Fetches the news for the main menu and shows its headline on a dark strip. A timer sends the
 * request, the reply is stored in the shared online state, and each connected step words the
 * headline from there for draw().
 */
#include "frontend/online/main_menu_information.h"

#include "baked/fonts.h"
#include "engine/text.h"
#include "frame/lettering.h"
#include "frontend/online/score_protocol.h"
#include "frontend/online/version_checker.h"

namespace gravewick {
namespace {

constexpr int ask_delay = 5;
constexpr std::size_t shortest_news = 5;
constexpr colour news_ink{0, 168, 255};
constexpr double strip_margin = 2;
constexpr double strip_alpha = 0.6;

// The ostra setting goes before the platform, so such a build reads its own table on a console
// too.
std::string_view news_table(const game& game) {
    if (game.config.ostra) return "vok_information_ostra";
    return game.on(platform_kind::console) ? "vok_information_pellox" : "vok_information";
}

std::string headline(const std::vector<std::string>& game_info) {
    const std::string_view news = field(game_info, 0);
    // A list with a blank first field means there is no news, whereas an empty list still counts
    // as fetching. So does a text under 5 characters.
    if (!game_info.empty() && news.empty()) return "news not available";
    return count_characters(news) < shortest_news ? "fetching news..." : std::string(news);
}

}  // namespace

void main_menu_information::on_create() {
    depth = depths::menu_note;
    if (game().device().network_connected()) arm(ask, ask_delay);
}

void main_menu_information::on_timer(int /*slot*/) { get_request = server_get(game(), news_table(game())); }

void main_menu_information::on_reply(const http_reply& reply) {
    auto news = get_request.take(reply);
    if (!news) return;
    game().online.game_info = std::move(*news);
    // Called after the store, so that the new reply is already in place; there may be no checker.
    if (auto* checker = first<version_checker>()) checker->check();
}

void main_menu_information::step() {
    // When the connection drops, the last headline stays on show.
    if (game().device().network_connected()) shown = headline(game().online.game_info);
}

void main_menu_information::draw(canvas& canvas) {
    if (shown.empty()) return;
    canvas.rectangle({0, position.y - strip_margin, view_size.x, view_size.y}, colours::black, strip_alpha);
    const text_window strip = window();
    text_shadowed(canvas, fitted_words(shown, strip), position,
                  {.font = strip.font, .ink = news_ink, .max_width = strip.width});
}

// Leaves the same gap on the right as position.x leaves on the left.
text_window main_menu_information::window() const { return {view_size.x - 2 * position.x, font0}; }

}  // namespace gravewick
