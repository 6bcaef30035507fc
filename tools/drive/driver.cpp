/*
 * Turns one line of text into an action on a headless game and a reply of one line of JSON.
 * answer() passes the line to execute(), which reports the state, runs frames or leaves the
 * command to act(), where two tables map names to handlers. The handlers take their words in order
 * from one shared reader and throw on a bad one, which answer() turns into an error reply.
 */
#include "drive/driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/repertoire.h"
#include "drive/creation.h"
#include "drive/input_commands.h"
#include "drive/match_probe.h"
#include "drive/state_report.h"
#include "frame/maps.h"
#include "platform/video/offscreen.h"
#include "server/site.h"

namespace drive {
namespace {

// For numbers that need no upper limit beyond what an int holds.
constexpr int any_count = std::numeric_limits<int>::max();
constexpr int highest_level = 10'000;
constexpr int longest_start_up = 100;  ///< In frames.
constexpr int most_companions = 3;
constexpr int screenshot_width = 1440;
constexpr int screenshot_height = 960;
constexpr std::chrono::seconds longest_wait_for_replies{2};

[[noreturn]] void reject(std::string_view what, std::string_view name) {
    throw std::runtime_error("no such " + std::string(what) + ": " + std::string(name));
}

engine::room_id room_named(std::string_view name) {
    const engine::room_id room = gravewick::game_repertoire().find_room(name);
    if (!room) reject("room", name);
    return room;
}

// Climbs from the instance's own kind through its parents, so the name of a parent kind also
// matches its descendants. The name that the instance itself reports is accepted too.
bool is_a(const engine::instance& subject, std::string_view name) {
    for (const engine::kind_info* kind = &subject.own_kind(); kind; kind = kind->parent) {
        if (kind->name == name) return true;
    }
    return subject.kind_name() == name;
}

}  // namespace

// The whole set-up comes before the launch, so that the game starts with it. Without a folder or a
// server in the options, the rig keeps the storage or network it came with.
driver::driver(const options& wanted) {
    rig_.config.platform = wanted.platform;
    rig_.seed = wanted.seed;
    rig_.device.os = wanted.os;
    rig_.device.date = wanted.date;
    // The driver owns the storage, as it does the network below, and the rig gets only a pointer.
    if (!wanted.save_dir.empty()) rig_.storage = &disk_.emplace(wanted.save_dir);
    if (!wanted.server.empty()) {
        rig_.http = &network_.emplace();
        rig_.device.connected = true;
        rig_.config.server_base_url = wanted.server;
        rig_.config.game_id = server::gravewick_game_id;
    }
    rig_.launch();
}

driver::~driver() = default;

std::string driver::answer(std::string_view line) {
    // A line that ended in CR LF still carries the CR, which would otherwise become part of the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    json reply;
    // A failed command becomes a reply, so the caller can go on with the next line.
    try {
        reply = execute(arguments(line));
    } catch (const std::exception& error) {
        reply = {{"error", error.what()}};
    }
    // The exchange empties the list, so each warning is printed once, to standard error and apart
    // from the reply.
    for (const std::string& warning : std::exchange(rig_.device.warnings, {})) std::cerr << warning << '\n';
    // The -1 keeps the JSON on one line. Bytes that are not valid UTF-8, which an error may quote
    // from the command, are replaced; by default dump() would throw on them.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

driver::json driver::execute(arguments words) {
    const std::string_view command = words.word();
    if (command == "state") return take_state(rig_, frames_run_);
    if (command == "run") return run(words.integer(0, any_count));
    // Once the game has ended, only the two commands above still have an effect; the others are
    // passed over and answered with ok.
    if (!rig_.application().ended()) act(command, words);
    return {{"ok", true}};
}

// There are two tables because the handlers differ in type: the first act on the input alone, the
// second are members that reach the whole driver.
void driver::act(std::string_view command, arguments& words) {
    static constexpr auto input_commands = std::to_array<std::pair<std::string_view, decltype(&key_command)>>({
        {"key", key_command},
        {"type", type_command},
        {"pointer", pointer_command},
        {"button", button_command},
        {"wheel", wheel_command},
        {"pad", pad_command},
    });
    static constexpr auto game_commands = std::to_array<std::pair<std::string_view, decltype(&driver::set)>>({
        {"answer", &driver::answer_prompt},
        {"match", &driver::start_match},
        {"room", &driver::enter_room},
        {"set", &driver::set},
        {"create", &driver::create},
        {"move", &driver::move},
        {"remove", &driver::remove},
        {"autoplay", &driver::autoplay},
        {"view", &driver::move_view},
        {"screenshot", &driver::screenshot},
    });
    for (const auto& [name, action] : input_commands) {
        if (name == command) return action(rig_.input, words);
    }
    for (const auto& [name, action] : game_commands) {
        if (name == command) return (this->*action)(words);
    }
    reject("command", command);
}

// Stops early if the game ends, so the frame number in the reply, not the one asked for, tells how
// far it got.
driver::json driver::run(int frames) {
    std::vector<double> costs;
    while (std::cmp_less(costs.size(), frames) && !rig_.application().ended()) costs.push_back(run_frame());
    // With no frame run, a single zero keeps the mean from dividing by zero and gives the lookups
    // below an element.
    if (costs.empty()) costs.push_back(0);
    // The percentile and the maximum are read by position: of 200 costs, index 198 is the 99th
    // percentile and the last is the maximum.
    std::ranges::sort(costs);
    return {{"frame", frames_run_},
            {"ms_mean", std::reduce(costs.begin(), costs.end()) / static_cast<double>(costs.size())},
            {"ms_p99", costs[costs.size() * 99 / 100]},
            {"ms_max", costs.back()}};
}

/// Returns the milliseconds that the game took.
double driver::run_frame() {
    // Waits before the clock starts, so time spent on the server's replies is not counted as the
    // game's.
    if (network_) network_->wait_for_replies(longest_wait_for_replies);
    const auto start = std::chrono::steady_clock::now();
    ++frames_run_;
    rig_.run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the start-up room to its end before changing rooms. After 100 frames still spent there it
// throws instead of running another, so a stuck start-up cannot hang the driver.
void driver::enter(engine::room_id room) {
    for (int waited = 0; rig_.game().room() == gravewick::room_startup && !rig_.application().ended(); ++waited) {
        if (waited == longest_start_up) throw std::runtime_error("the start-up does not finish");
        run_frame();
    }
    rig_.game().enter(room);
}

// Takes the rest of the line whole, so an answer may contain blanks or be empty.
void driver::answer_prompt(arguments& words) { rig_.device.next_answer = words.rest(); }

void driver::start_match(arguments& words) {
    using gravewick::game_mode;
    const engine::room_id map = room_named(words.word());
    // Every map is a room, but not every name that finds a room is in the list of maps, so this is
    // checked apart.
    if (std::ranges::count(gravewick::maps, map, &gravewick::map_entry::room) == 0) reject("map", map->name);
    // Read into a local because it stands before the companions on the line. A bad word throws
    // before either choice is changed or the map is entered.
    const int mode = words.integer(code_of(game_mode::survival), code_of(game_mode::challenge));
    rig_.game().choices.botti = words.integer(0, most_companions);
    rig_.game().choices.gamemode = static_cast<game_mode>(mode);
    enter(map);
}

void driver::enter_room(arguments& words) { enter(room_named(words.word())); }

// Each branch reads the value in its own type and range, so a bad value throws before anything is
// set.
void driver::set(arguments& words) {
    gravewick::game& game = rig_.game();
    const std::string_view name = words.word();
    if (name == "level") {
        game.match.level = words.integer(0, highest_level);
    } else if (name == "money") {
        game.match.money = words.number();
    } else if (name == "hp") {
        set_hp(game, words.number());
    } else if (name == "immortal") {
        // Any number but 0 turns it on.
        set_immortal(game, words.number() != 0);
    } else if (name == "weapon") {
        set_weapon(game, words.integer(0, any_count));
    } else {
        reject("value", name);
    }
}

void driver::create(arguments& words) {
    // Taken in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and the point must be read after the kind.
    const std::string_view kind = words.word();
    create_by_name(rig_.game(), kind, words.point());
}

void driver::move(arguments& words) {
    const std::string_view kind = words.word();
    const engine::vec2 target = words.point();
    for (engine::instance& each : rig_.game().instances()) {
        // Moves only the first match and returns; the line after the loop is reached when there
        // was none.
        if (is_a(each, kind)) return each.place_at(target);
    }
    reject("instance", kind);
}

// Takes away every match, and unlike move() does not treat finding none as an error.
void driver::remove(arguments& words) {
    const std::string_view kind = words.word();
    for (engine::instance& each : rig_.game().instances()) {
        if (is_a(each, kind)) each.remove();
    }
}

void driver::autoplay(arguments& words) { rig_.autoplay(words.either("on", "off")); }

void driver::move_view(arguments& words) { rig_.game().view_corner = words.point(); }

void driver::screenshot(arguments& words) {
    if (words.rest().empty()) throw std::runtime_error("the file is missing");
    // Made for the first screenshot and kept for later ones, so a session without any never sets
    // up the drawing.
    if (!camera_) camera_ = std::make_unique<platform::offscreen>(screenshot_width, screenshot_height);
    camera_->save_png(rig_.application().picture(), words.rest());
}

}  // namespace drive
