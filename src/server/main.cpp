/*
 * Turns the command line into server settings, starts the score server and holds the main thread
 * until SIGTERM or SIGINT arrives. The options write straight into one settings object, so parsing
 * has to end before the server reads it. Leaving the wait destroys the server, which stops it in
 * order, while a failure to start travels up to the handler around main and becomes a message and
 * a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/front.h"
#include "server/score_server.h"

namespace {

/// Each reads from the store on a connection of its own, side by side; posts are answered on one more.
constexpr int public_server_threads = 4;
constexpr int highest_port = 65535;

void describe_options(CLI::App& app, server::settings& settings) {
    // Has to come first: only options added after it show the value already in their setting as
    // the default in the help text.
    app.option_defaults()->always_capture_default();
    app.add_option("--db", settings.database, "The score database; created if missing")->required();
    app.add_option("--port", settings.port, "0 takes any free port")->required()->check(CLI::Range(0, highest_port));
    app.add_option("--bind", settings.address, "The address to listen on");
    app.add_option("--per-address", settings.most_per_address,
                   "The connections that one address may hold at once; 0 for any number, behind a proxy")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--game-id", settings.about.game_id, "The game that is served");
    app.add_option("--news", settings.about.news, "The line shown in the main menu");
    app.add_option("--latest-version", settings.about.latest_version, "Older games show an update notice");
    app.add_option("--note", settings.about.note, "The last line of the update notice");
}

void serve_until_told_to_stop(const server::settings& settings) {
    // Blocked before any thread starts, so that these signals can only arrive at sigwait.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const server::score_server scores(settings);
    // With --port 0 this line is how the chosen port becomes known, and the flush gets it out
    // before the thread blocks.
    std::cout << "listening on " << scores.base_url() << '\n' << std::flush;
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::settings settings{.threads = public_server_threads};
    CLI::App app{"Serves Gravewick's highscores, news and update notice."};
    describe_options(app, settings);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A call for --help lands here and exits with 0; real parse errors are not a Success and
        // go on to the outer handler.
        return app.exit(request);
    }
    server::take_every_descriptor_allowed();
    serve_until_told_to_stop(settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "gravewick-scores: " << error.what() << '\n';
    return EXIT_FAILURE;
}
