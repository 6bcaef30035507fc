#pragma once

#include <SDL.h>

/// A pad that is plugged in for as long as it lives. There are two models, 1 and 2.
class virtual_pad {
public:
    /// Before SDL looks for pads. It also lets these be heard by a window that has no focus.
    static void shut_out_real_pads() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0001/0x0001,0x0001/0x0002");
    }

    explicit virtual_pad(Uint16 product) {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.vendor_id = 1;
        description.product_id = product;
        description.userdata = this;
        description.Rumble = [](void* self, Uint16 heavy, Uint16 /*light*/) {
            static_cast<virtual_pad*>(self)->heavy_motor = heavy;
            return 0;
        };
        stick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    virtual_pad(const virtual_pad&) = delete;
    ~virtual_pad() {
        const SDL_JoystickID id = SDL_JoystickInstanceID(stick_);
        SDL_JoystickClose(stick_);
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
        }
    }

    void press(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(stick_, button, down); }
    void tilt(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(stick_, axis, value); }

    Uint16 heavy_motor = 0;

private:
    SDL_Joystick* stick_;
};
