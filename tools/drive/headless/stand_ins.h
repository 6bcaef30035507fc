/*
 * Implements the engine's ports in memory, so that a run depends on nothing outside the process.
 * The public fields work both ways: some are set beforehand and decide what the game is told,
 * others collect what it did for reading afterwards. Calls with no bearing on either do nothing.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports.h"

/// Ports for a game without a window, a speaker or a network. They note what they were asked to do.
namespace drive {

class recording_mixer final : public engine::mixer_port {
public:
    // Keeps a view and not a copy, so the characters of the sound's name must outlive the list. A
    // looping sound is noted once per call.
    void play(engine::sound_id sound, bool /*loop*/) override { played.push_back(sound->name); }
    void stop(engine::sound_id /*sound*/) override {}
    void stop_all() override {}
    // Holds the latest volume of each sound; one that was never set has no entry.
    void set_volume(engine::sound_id sound, double volume) override { volumes[sound->name] = volume; }
    void set_master_volume(double volume) override { master_volume = volume; }

    std::vector<std::string_view> played;
    std::map<std::string_view, double> volumes;
    double master_volume = 1;
};

class scripted_device final : public engine::device_port {
public:
    engine::operating_system system() const override { return os; }
    engine::calendar_date today() const override { return date; }
    bool network_connected() const override { return connected; }
    double measured_frame_rate() const override { return frame_rate; }

    void set_full_screen(bool on) override { full_screen = on; }
    void set_power_save(bool /*on*/) override {}
    void set_double_tap_as_right_button(bool /*on*/) override {}
    void set_cursor_visible(bool visible) override { cursor_visible = visible; }
    void play_haptic(int effect) override { haptics.push_back(effect); }

    void show_message_box(std::string_view text) override { message_boxes.emplace_back(text); }
    std::string prompt_text(std::string_view /*prompt*/, std::string_view /*preset*/) override {
        // An answer serves one prompt. The next gets an empty string unless next_answer is set
        // again, and the preset is ignored.
        return std::exchange(next_answer, {});
    }
    void open_url(std::string_view url) override { urls.emplace_back(url); }

    void debug_log(std::string_view /*line*/) override {}
    void warn(std::string_view line) override { warnings.emplace_back(line); }

    engine::operating_system os = engine::operating_system::desktop;
    // A fixed day rather than the clock's, so that whatever depends on the date repeats from run
    // to run.
    engine::calendar_date date{2026, 3, 14};
    bool connected = false;
    double frame_rate = 30;
    std::string next_answer;

    bool full_screen = false;
    bool cursor_visible = true;
    std::vector<int> haptics;
    std::vector<std::string> message_boxes;
    std::vector<std::string> urls;
    std::vector<std::string> warnings;
};

class memory_storage final : public engine::storage_port {
public:
    contents read(std::string_view name) override {
        const auto found = files.find(name);
        if (found == files.end()) return {};
        // The flag affects files that exist; a missing one gives default contents either way.
        return unreadable ? contents{contents::state::unreadable} : contents{contents::state::read, found->second};
    }
    bool replace(std::string_view name, std::string_view bytes) override {
        // When full, the old bytes stay as they were and the caller gets false, even for a file
        // that is already there.
        if (!full) files[std::string(name)] = bytes;
        return !full;
    }
    void sync() override {}

    // The transparent comparison lets read look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;
    bool full = false;
    bool unreadable = false;
};

/// Every request fails.
class no_network final : public engine::http_port {
public:
    engine::request_id get(const std::string& /*url*/) override {
        // Numbers start at 1. The reply carries the same id that is returned, and waits for the
        // next take_replies instead of arriving during the call.
        failed_.push_back({++last_request_});
        return last_request_;
    }
    // Empties the list, so each failure is handed over once.
    std::vector<engine::http_reply> take_replies() override { return std::exchange(failed_, {}); }

private:
    engine::request_id last_request_ = 0;
    std::vector<engine::http_reply> failed_;
};

class scripted_social final : public engine::social_port {
public:
    void initialise() override {}
    std::string status() override { return current_status; }
    // Counts the attempt but leaves current_status alone; whoever scripts the run sets the outcome
    // there.
    void log_in(const std::vector<std::string>& /*permissions*/) override { ++logins; }
    void graph_request(std::string_view /*path*/, std::string_view /*method*/, const parameters& values) override {
        // Keeps the values alone, without path or method.
        posts.push_back(values);
    }
    void log_out() override { current_status = "IDLE"; }

    std::string current_status = "DENIED";
    int logins = 0;
    std::vector<parameters> posts;
};

}  // namespace drive
