/*
 * Turns the command line and an optional configuration file into one settings object.
 * read_settings() first fills in the defaults, then the three describe functions bind options to
 * the object's fields, and parse() writes through those bindings. The options hold references, so
 * the object must stay in place until parsing is over. The defaults must be set before the options
 * are described, because the help text captures them at that moment.
 */
#include "app/settings.h"

#include <algorithm>
#include <array>
#include <map>

#include <CLI/CLI.hpp>

#include "platform/net/url.h"
#include "platform/storage/user_folders.h"
#include "server/site.h"

namespace gravewick {
namespace {

constexpr int shortest_window_side = 160;
constexpr int longest_window_side = 16384;

void add_url(CLI::App& app, const std::string& name, std::string& url, const std::string& description) {
    // CLI11 reads an empty result as approval and other text as the error message. Empty input is
    // accepted because an empty URL has a meaning, such as running an own score server.
    const auto complaint = [](const std::string& text) {
        return text.empty() || platform::is_web_url(text) ? "" : "not an http or https URL";
    };
    app.add_option(name, url, description)->type_name("URL")->check(complaint);
}

void describe_game(CLI::App& app, settings& chosen) {
    const std::map<std::string, platform_kind> platforms{
        {"desktop", platform_kind::desktop}, {"console", platform_kind::console}, {"touch", platform_kind::touch}};
    // Runs during parse(), after describe_game() has returned, and therefore holds its own copy of
    // the map. The IsMember check comes first, so at() finds the name.
    const auto choose_platform = [&chosen, platforms](const std::string& name) {
        chosen.game.platform = platforms.at(name);
    };
    // An option with a function has no variable from which a default could be captured, so the
    // name of the default platform is looked up by its value. That platform must be in the map,
    // since the result is dereferenced below.
    const auto standard =
        std::ranges::find(platforms, configuration{}.platform, [](const auto& each) { return each.second; });
    app.add_option_function<std::string>(
           "--platform", choose_platform,
           "The edition: desktop for mouse and keyboard, console for gamepads, touch for a touch screen")
        ->check(CLI::IsMember(platforms))
        ->default_str(standard->first);
    app.add_option("--save-dir", chosen.save_dir, "The folder for the profile and the local highscores");
    app.add_option("--asset-dir", chosen.asset_dir, "The baked assets, if they are not beside the program");
    app.add_flag("--windowed", chosen.windowed, "Stay in a window, whatever the game's own settings say");
    // The delimiter splits 960x640 into 960 and 640, and the range check applies to each number
    // separately.
    app.add_option_function<std::array<int, 2>>(
           "--window-size",
           [&chosen](const std::array<int, 2>& size) {
               chosen.window_size = {static_cast<double>(size[0]), static_cast<double>(size[1])};
           },
           "As in 960x640")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(shortest_window_side, longest_window_side).description(""));
    app.add_option_function<std::uint64_t>(
        "--seed", [&chosen](std::uint64_t seed) { chosen.seed = seed; }, "Makes chance repeat from run to run");
    app.add_flag("--verbose", chosen.verbose, "Print the debug log");
}

void describe_online(CLI::App& app, configuration& game) {
    app.option_defaults()->group("Highscores and news");
    add_url(app, "--server", game.server_base_url, "A score server; without one the game runs its own");
    app.add_option("--game-id", game.game_id, "The game's name on that server");
    app.add_option("--offline-version", game.offline_version, "The version that the update notice compares with");
    app.add_flag("--ostra", game.ostra, "The edition for the Ostra store, which has its own news");
}

void describe_social(CLI::App& app, settings& chosen) {
    app.option_defaults()->group("Social network");
    add_url(app, "--social-url", chosen.social.base_url, "The service; without one every login is denied");
    app.add_option("--social-app-id", chosen.social.app_id, "The game's name at that service");
    add_url(app, "--social-page-url", chosen.game.social_page_url, "The studio's page, which LIKE US opens");
    add_url(app, "--feed-picture-url", chosen.game.feed_picture_url, "The picture of a post");
    add_url(app, "--feed-link-url", chosen.game.feed_link_url, "Where a post leads");
    app.add_option("--feed-caption", chosen.game.feed_caption, "The caption of a post");
}

}  // namespace

std::optional<settings> read_settings(int argc, const char* const* argv) {
    settings chosen{.save_dir = platform::default_save_dir()};
    chosen.game.game_id = server::gravewick_game_id;

    CLI::App app{"Gravewick: hold out against the dead, round after round.", "gravewick"};
    // Options copy these defaults when they are added, so this precedes the describe calls. With
    // take_last() a repeated option counts by its last value instead of being an error.
    app.option_defaults()->always_capture_default()->take_last();
    app.set_config("--config", platform::default_configuration_file(),
                   "A file of further options, as in: platform = touch");
    app.allow_config_extras(CLI::config_extras_mode::error);
    // Goes first because it sets no group: each of the other two changes the help group for the
    // options added after it.
    describe_game(app, chosen);
    describe_online(app, chosen.game);
    describe_social(app, chosen);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    // Worked out after parsing, since it needs both values: a URL with an empty app id leaves the
    // network off.
    chosen.game.social_network = !chosen.social.base_url.empty() && !chosen.social.app_id.empty();
    return chosen;
}

}  // namespace gravewick
