/*
 * Runs the game as a process that is driven line by line. The arguments fill a `drive::options`,
 * one driver is built from it, and that driver then answers standard input until it ends. Standard
 * output carries the answers, while an exception that reaches the end of `main` is told on
 * standard error and gives a failing exit code.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "platform/desktop/calendar.h"

namespace {

engine::calendar_date parse_date(const std::string& text) {
    engine::calendar_date date;
    // The dashes start as 0, so a text that ends early cannot pass for one that has them.
    char first_dash = 0;
    char second_dash = 0;
    std::istringstream stream(text);
    stream >> date.year >> first_dash >> date.month >> second_dash >> date.day;
    // The last number must run into the end of the text: "2026-10-31x" leaves the stream short of
    // its end and is refused.
    const bool well_formed = stream && stream.eof() && first_dash == '-' && second_dash == '-';
    // The calendar check refuses what merely looks like a date, such as 2026-02-30.
    if (!well_formed || !(std::chrono::year(date.year) / date.month / date.day).ok()) {
        throw CLI::ValidationError("--date", text + " is not a date like 2026-10-31");
    }
    return date;
}

// Maps a word to a value of the program's own type. `target` is held by reference and must outlive
// the parsing; `choices` is copied into the callback, because the callers pass a temporary.
template <class Value>
void add_choice(CLI::App& app, const std::string& name, Value& target, const std::map<std::string, Value>& choices,
                const std::string& description) {
    // The membership check runs before the callback, so `at` finds its key.
    app.add_option_function<std::string>(
           name, [&target, choices](const std::string& chosen) { target = choices.at(chosen); }, description)
        ->check(CLI::IsMember(choices));
}

void describe_options(CLI::App& app, drive::options& options) {
    using engine::operating_system;
    using gravewick::platform_kind;
    add_choice(
        app, "--platform", options.platform,
        {{"desktop", platform_kind::desktop}, {"console", platform_kind::console}, {"touch", platform_kind::touch}},
        "Default: desktop");
    add_choice(
        app, "--os", options.os,
        {{"linux", operating_system::desktop}, {"android", operating_system::android}, {"ios", operating_system::ios}},
        "Default: linux");
    app.add_option("--seed", options.seed, "Default: 1");
    app.add_option("--save-dir", options.save_dir, "Default: a fresh save area that lasts for the run");
    app.add_option_function<std::string>(
        "--date", [&options](const std::string& text) { options.date = parse_date(text); }, "Default: today");
    app.add_option("--server", options.server, "A score server's URL. Default: no network connection");
}

}  // namespace

int main(int argc, char** argv) try {
    // Today is filled in first and stays unless `--date` replaces it.
    drive::options options{.date = platform::local_date()};
    CLI::App app{"Plays Gravewick without a window: one command a line in, one line of JSON out."};
    describe_options(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too, but ends well. Real parse errors go on
        // to the handler below.
        return app.exit(request);
    }

    drive::driver driver(options);
    // Flushed line by line, since whoever reads through a pipe may wait for an answer before
    // sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << '\n' << std::flush;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "gravewick-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
