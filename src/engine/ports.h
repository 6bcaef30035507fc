#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/catalogue.h"

/// Everything a game needs from the world outside, apart from input (a value per frame) and the screen (a list of
/// drawing commands per frame). The platform layer makes these real; tests and tools bring their own.
namespace engine {

class port {
public:
    port() = default;
    port(const port&) = delete;
    port& operator=(const port&) = delete;
    virtual ~port() = default;
};

/// Takes orders only: what is playing is worked out by `audio`, so that a run never depends on the sound card.
class mixer_port : public port {
public:
    virtual void play(sound_id sound, bool loop) = 0;
    /// Stops every playback of that sound.
    virtual void stop(sound_id sound) = 0;
    virtual void stop_all() = 0;
    /// From 0 to 1, for running and later playbacks of that sound.
    virtual void set_volume(sound_id sound, double volume) = 0;
    virtual void set_master_volume(double volume) = 0;
};

enum class operating_system { desktop, android, ios };

struct calendar_date {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;    ///< 1 to 31.
};

class device_port : public port {
public:
    virtual operating_system system() const = 0;
    virtual calendar_date today() const = 0;
    virtual bool network_connected() const = 0;
    /// The frames a second that the loop could run at, were it not held to its rate.
    virtual double measured_frame_rate() const = 0;

    virtual void set_full_screen(bool on) = 0;
    virtual void set_power_save(bool on) = 0;
    virtual void set_double_tap_as_right_button(bool on) = 0;
    virtual void set_cursor_visible(bool visible) = 0;
    virtual void play_haptic(int effect) = 0;

    /// Returns when the user has dismissed it.
    virtual void show_message_box(std::string_view text) = 0;
    /// Returns when the user has answered; the text is empty when they cancelled. "#" breaks the prompt's lines.
    virtual std::string prompt_text(std::string_view prompt, std::string_view preset) = 0;
    virtual void open_url(std::string_view url) = 0;

    /// A line for developers, normally not shown.
    virtual void debug_log(std::string_view line) = 0;
    /// A line that the user should get to see.
    virtual void warn(std::string_view line) = 0;
};

/// The flat folder that holds the save files.
class storage_port : public port {
public:
    struct contents {
        enum class state { missing, unreadable, read } found = state::missing;
        std::string bytes{};
    };

    virtual contents read(std::string_view name) = 0;
    /// All or nothing: when it returns false, or the process dies meanwhile, the old file is whole.
    virtual bool replace(std::string_view name, std::string_view bytes) = 0;
    /// Waits until everything written so far is on the disk.
    virtual void sync() = 0;
};

/// Never 0.
using request_id = std::uint64_t;

struct http_reply {
    request_id request = 0;
    std::string text{};  ///< Empty when the request failed.
};

class http_port : public port {
public:
    virtual request_id get(const std::string& url) = 0;
    /// The replies that have come in since the last call. Every request gets exactly one.
    virtual std::vector<http_reply> take_replies() = 0;
};

class social_port : public port {
public:
    using parameters = std::vector<std::pair<std::string, std::string>>;

    virtual void initialise() = 0;
    /// "AUTHORISED", "IDLE", "FAILED", "DENIED", or another text while a login is under way.
    virtual std::string status() = 0;
    virtual void log_in(const std::vector<std::string>& permissions) = 0;
    virtual void graph_request(std::string_view path, std::string_view method, const parameters& values) = 0;
    virtual void log_out() = 0;
};

struct ports {
    mixer_port& mixer;
    device_port& device;
    storage_port& storage;
    http_port& http;
    social_port& social;
};

}  // namespace engine
