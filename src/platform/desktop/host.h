#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports.h"
#include "platform/desktop/frame_clock.h"
#include "platform/desktop/popup.h"
#include "platform/desktop/window.h"
#include "platform/input/input_devices.h"
#include "platform/video/renderer.h"

namespace platform {

struct host_settings {
    window_settings window{};
    std::filesystem::path asset_dir{};
    popup_fonts fonts{};
    engine::sprite_id icon{};
    bool verbose = false;  ///< Shows the debug log.
};

/// The computer that a game runs on: its window, its input devices, its clock and its small services.
class host final : public engine::device_port {
public:
    /// Throws std::runtime_error, worded for the user, without a display or the assets.
    explicit host(const host_settings& settings);

    input_devices& input() { return input_; }
    /// Shows the picture, and returns when the next frame is due.
    void finish_frame(const engine::canvas& picture);
    /// A message box that asks every frame whether it is still wanted, and otherwise goes by itself.
    void show_message_box_while(std::string_view text, const std::function<bool()>& still_wanted);
    void set_network_connected(bool connected) { network_connected_ = connected; }

    engine::operating_system system() const override { return engine::operating_system::desktop; }
    engine::calendar_date today() const override;
    bool network_connected() const override { return network_connected_; }
    double measured_frame_rate() const override { return clock_.possible_rate(); }

    void set_full_screen(bool on) override { window_.set_full_screen(on); }
    void set_power_save(bool on) override;
    void set_double_tap_as_right_button(bool on) override { input_.set_double_tap_as_right_button(on); }
    void set_cursor_visible(bool visible) override;
    void play_haptic(int effect) override { input_.rumble(effect); }

    void show_message_box(std::string_view text) override { show_message_box_while(text, {}); }
    std::string prompt_text(std::string_view prompt, std::string_view preset) override;
    void open_url(std::string_view url) override;

    void debug_log(std::string_view line) override;
    void warn(std::string_view line) override;

private:
    void present(const engine::canvas& overlay = {});
    void run_until_closed(popup& shown, const std::function<bool()>& still_wanted = {});

    popup_fonts fonts_;
    bool verbose_;
    window window_;
    renderer renderer_;
    input_devices input_;
    frame_clock clock_;
    engine::canvas picture_;  ///< The last whole one: a popup may open while the game is halfway through the next.
    bool skipped_picture_ = true;
    bool network_connected_ = false;
};

}  // namespace platform
