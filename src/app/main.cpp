/*
 * Carries the program from the command line to its exit code. main() reads the settings and hands
 * them to play(), which builds storage, window, sound and network, passes them to the application
 * as its ports, and repeats one frame until the game ends or the player quits. The score server
 * starts on a thread of its own while the window opens. A std::runtime_error from a part wrapped
 * in attempt() becomes a warning, while other standard exceptions travel up to main(), which
 * prints them and returns failure.
 */
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "app/application.h"
#include "app/settings.h"
#include "baked/fonts.h"
#include "baked/icon.h"
#include "baked/sound_catalogue.h"
#include "platform/audio/mixer.h"
#include "platform/desktop/host.h"
#include "platform/net/curl_http.h"
#include "platform/storage/disk_storage.h"
#include "server/score_server.h"

namespace gravewick {
namespace {

/// For what the game can do without: a failure costs one line.
void attempt(device_port& device, std::string_view consequence, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        device.warn(std::string(consequence) + ": " + error.what());
    }
}

/// None when the player has named a server.
std::unique_ptr<server::score_server> start_own_server(const settings& chosen) {
    if (!chosen.game.server_base_url.empty()) return nullptr;
    return std::make_unique<server::score_server>(
        server::settings{.database = chosen.save_dir / "scores.db", .about = {.game_id = chosen.game.game_id}});
}

/// The code stays in sight while the player types it elsewhere, and goes as soon as the service has decided.
void await_login(platform::host& host, platform::social_client& social, const platform::login_prompt& login) {
    host.show_message_box_while("To log in, open#" + login.page + "#and enter the code " + login.code, [&social] {
        social.pump();
        return social.logging_in();
    });
}

void play(const settings& chosen) {
    const std::filesystem::path assets = chosen.asset_dir.empty() ? platform::default_asset_dir() : chosen.asset_dir;
    platform::disk_storage storage(chosen.save_dir);
    // The thread reads `chosen` by reference, which holds because the caller's settings outlive
    // play() and the future's destructor waits for the thread, even if building the host throws.
    auto starting_server = std::async(std::launch::async, start_own_server, std::cref(chosen));
    platform::host host({.window = {"Gravewick", view_size, chosen.window_size, chosen.windowed},
                         .asset_dir = assets,
                         .fonts = {.body = namefont, .note = mainosfont},
                         .icon = spr_window_icon,
                         .verbose = chosen.verbose});

    configuration config = chosen.game;
    std::unique_ptr<server::score_server> own_server;
    // get() waits for the server and rethrows here what its thread threw, so on a
    // std::runtime_error own_server stays null and the configured URL stays empty.
    attempt(host, "playing without highscores", [&] { own_server = starting_server.get(); });
    if (own_server) config.server_base_url = own_server->base_url();
    host.set_network_connected(!config.server_base_url.empty());

    platform::mixer mixer(all_sounds, assets);
    platform::curl_http http;
    std::optional<platform::login_prompt> login;
    // The callback only notes the prompt, and run_frame() shows it later, because await_login()
    // calls pump() itself and should not run from inside a callback of the same client.
    platform::social_client social(chosen.social, [&login](const platform::login_prompt& asked) { login = asked; });

    // Declared after the ports it uses, the game is destroyed before them.
    application game(config, {mixer, host, storage, http, social}, chosen.seed.value_or(std::random_device()()));
    const auto run_frame = [&] {
        mixer.check_files();
        social.pump();
        // The exchange empties `login`, so each prompt is shown once.
        if (const auto asked = std::exchange(login, std::nullopt)) await_login(host, social, *asked);
        game.run_frame(host.input().poll());
        host.finish_frame(game.picture());
    };

    // The first picture needs neither sound nor gamepads, so it does not wait for them.
    run_frame();
    attempt(host, "playing without sound", [&] { mixer.switch_on(); });
    attempt(host, "playing without gamepads", [&] { host.input().look_for_gamepads(); });
    while (!game.ended() && !host.input().quit_requested()) run_frame();
}

}  // namespace
}  // namespace gravewick

int main(int argc, char** argv) try {
    if (const auto chosen = gravewick::read_settings(argc, argv)) gravewick::play(*chosen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "gravewick: " << error.what() << '\n';
    return EXIT_FAILURE;
}
