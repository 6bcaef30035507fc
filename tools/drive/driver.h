#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "drive/arguments.h"
#include "drive/headless/headless_game.h"
#include "platform/net/curl_http.h"
#include "platform/storage/disk_storage.h"

namespace platform {
class offscreen;
}

namespace drive {

struct options {
    gravewick::platform_kind platform = gravewick::platform_kind::desktop;
    engine::operating_system os = engine::operating_system::desktop;
    std::uint64_t seed = 1;
    std::filesystem::path save_dir{};  ///< Without one, the saves last as long as the run.
    engine::calendar_date date{};
    std::string server{};  ///< Without one, the device has no network connection.
};

/// Plays the game by the commands that README.md in this folder lists.
class driver {
public:
    explicit driver(const options& wanted);
    driver(const driver&) = delete;
    driver& operator=(const driver&) = delete;
    ~driver();

    /// One line of JSON, without its line break. A command that fails is answered with its error.
    std::string answer(std::string_view line);

private:
    using json = nlohmann::ordered_json;

    json execute(arguments words);
    void act(std::string_view command, arguments& words);
    json run(int frames);
    double run_frame();
    void enter(engine::room_id room);

    void answer_prompt(arguments& words);
    void start_match(arguments& words);
    void enter_room(arguments& words);
    void set(arguments& words);
    void create(arguments& words);
    void move(arguments& words);
    void remove(arguments& words);
    void autoplay(arguments& words);
    void move_view(arguments& words);
    void screenshot(arguments& words);

    std::optional<platform::disk_storage> disk_;
    std::optional<platform::curl_http> network_;
    headless_game rig_;
    std::unique_ptr<platform::offscreen> camera_;  ///< Most runs never need it.
    int frames_run_ = 0;                           ///< Across restarts.
};

}  // namespace drive
