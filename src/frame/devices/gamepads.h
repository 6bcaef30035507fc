#pragma once

#include "frame/game_object.h"

/// The three kinds that decide which pad slot is `game::controller`.
namespace gravewick {

/// Binds the last connected pad while the game loads, on every platform.
class gamepad_probe final : public game_object {
public:
    static constexpr kind_of<gamepad_probe, game_object> kind{"gamepad_probe"};

private:
    enum slot { scan_again };

    void on_create() override;
    void on_timer(int slot) override;
};

/// Console: binds the first connected pad shortly after its room starts, and sets up the watcher.
class gamepad_checker final : public game_object {
public:
    static constexpr kind_of<gamepad_checker, game_object> kind{"gamepad_checker"};

private:
    enum slot { bind };

    void on_create() override;
    void on_timer(int slot) override;

    bool in_main_menu_ = false;
};

/// Console: asks for a lost pad and binds the one that comes back. It stays for the rest of the run.
class gamepad_controller final : public game_object {
public:
    static constexpr kind_of<gamepad_controller, game_object> kind{"gamepad_controller"};

private:
    enum slot { confirm, sample_frame_rate };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void draw(canvas& canvas) override;

    /// Watching the bound pad, scanning for any pad, or waiting to see that the one it found stays.
    enum class state { watching, reconnect_controller, alarm_check } state_ = state::watching;
    int fps_counter = 0;
};

}  // namespace gravewick
