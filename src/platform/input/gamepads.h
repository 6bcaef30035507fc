#pragma once

#include <array>

#include "engine/input.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The gamepads that are plugged in. Each keeps its slot while it stays, and gets it back if it is still free.
class gamepads {
public:
    explicit gamepads(engine::input_recorder& input);

    void handle(const SDL_Event& event);
    /// Plays a haptic effect on every pad that has motors.
    void rumble(int effect);

private:
    static constexpr int no_slot = -1;

    struct slot {
        owned<SDL_GameController, SDL_GameControllerClose> pad{};
        SDL_JoystickID id = -1;
        SDL_JoystickGUID model{};  ///< Of the pad that is here, or was last.
        bool trigger_down = false;
    };

    int slot_of(SDL_JoystickID id) const;
    int free_slot_for(const SDL_JoystickGUID& model) const;
    void connect_new_pads();
    void disconnect(int index);
    void press(int index, const SDL_ControllerButtonEvent& event);
    void tilt(int index, const SDL_ControllerAxisEvent& event);

    engine::input_recorder& input_;
    subsystem controllers_;
    std::array<slot, engine::pad_slots> slots_;
};

}  // namespace platform
