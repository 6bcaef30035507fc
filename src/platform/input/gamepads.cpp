/*
 * Sorts SDL controller events into numbered slots and writes them to the input recorder.
 * Construction, each added device and each freed slot lead to the same scan, which opens pads that
 * have no slot yet. Button and axis events carry an instance id, which slot_of() turns into an
 * index; events of a pad without a slot are dropped. Rumble goes the other way, to every open pad
 * at once.
 */
#include "platform/input/gamepads.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using engine::pad_button;

// A button missing here is ignored by press(). The right trigger is an axis to SDL, so tilt()
// makes its presses.
constexpr auto buttons = std::to_array<std::pair<SDL_GameControllerButton, pad_button>>({
    {SDL_CONTROLLER_BUTTON_A, pad_button::a},
    {SDL_CONTROLLER_BUTTON_B, pad_button::b},
    {SDL_CONTROLLER_BUTTON_X, pad_button::x},
    {SDL_CONTROLLER_BUTTON_Y, pad_button::y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad_button::lb},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad_button::rb},
    {SDL_CONTROLLER_BUTTON_START, pad_button::start},
    {SDL_CONTROLLER_BUTTON_BACK, pad_button::select},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, pad_button::rstick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, pad_button::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad_button::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad_button::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad_button::right},
});

// Compared with the length of the whole stick vector: 0.1 on both axes is 0.14 and counts as rest,
// 0.12 on both is 0.17 and passes unscaled.
constexpr double dead_zone = 0.15;
// Apart, so that a trigger held halfway does not chatter.
constexpr double trigger_presses_at = 0.35;
constexpr double trigger_releases_at = 0.25;

// The motor values are shares from 0 to 1; a larger one would not fit the Uint16 that rumble()
// makes of it.
struct rumble_pattern {
    int effect;
    double heavy_motor;
    double light_motor;
    Uint32 milliseconds;
};

// Stands in for any effect without a row in the table below.
constexpr rumble_pattern short_pulse{24, 0.3, 0.4, 50};
constexpr auto rumble_patterns = std::to_array<rumble_pattern>({
    {0, 0, 0.3, 30},       // Tick
    {1, 0, 0.6, 80},       // Award
    {10, 0.7, 0.2, 110},   // Thump
    {13, 0.45, 0.6, 70},   // Saw
    {16, 0.3, 0.55, 60},   // Rattle
    {25, 0.25, 0.1, 120},  // Hum
    {77, 1, 0.7, 320},     // Blast
    {86, 0.8, 1, 150},     // Sniper shot
    {87, 0.7, 0.6, 110},   // Heavy shot
    {92, 0.9, 0.4, 240},   // Rocket
    {94, 0.1, 0.45, 90},   // Swing
    {97, 0.2, 0.6, 50},    // Light shot
});

// The negative side reaches one step further: -32768 / 32767 is just under -1, hence the limit.
double deflection(Sint16 value) { return std::max(-1.0, static_cast<double>(value) / SDL_JOYSTICK_AXIS_MAX); }

engine::vec2 read_stick(SDL_GameController* pad, SDL_GameControllerAxis across, SDL_GameControllerAxis down) {
    const engine::vec2 stick{deflection(SDL_GameControllerGetAxis(pad, across)),
                             deflection(SDL_GameControllerGetAxis(pad, down))};
    return length(stick) < dead_zone ? engine::vec2{} : stick;
}

}  // namespace

gamepads::gamepads(engine::input_recorder& input)
    : input_(input), controllers_(SDL_INIT_GAMECONTROLLER, "look for gamepads") {
    connect_new_pads();
}

// SDL puts a device index in `which` when a pad is added, but an instance id in the other events.
// So an added pad starts a scan instead of a lookup.
void gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: return connect_new_pads();
        case SDL_CONTROLLERDEVICEREMOVED: return disconnect(slot_of(event.cdevice.which));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return press(slot_of(event.cbutton.which), event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return tilt(slot_of(event.caxis.which), event.caxis);
        default: return;
    }
}

int gamepads::slot_of(SDL_JoystickID id) const {
    for (int index = 0; index < engine::pad_slots; ++index) {
        // A vacated slot keeps its old id, so the id counts only while a pad is open.
        if (slots_.at(index).pad && slots_.at(index).id == id) return index;
    }
    return no_slot;
}

// An empty slot that last held this model wins over a lower one: with 0 and 1 empty and the model
// last seen in 1, the result is 1.
int gamepads::free_slot_for(const SDL_JoystickGUID& model) const {
    int lowest = no_slot;
    for (int index = 0; index < engine::pad_slots; ++index) {
        const slot& candidate = slots_.at(index);
        if (candidate.pad) continue;
        if (std::ranges::equal(candidate.model.data, model.data)) return index;
        if (lowest == no_slot) lowest = index;
    }
    return lowest;
}

void gamepads::connect_new_pads() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        const SDL_JoystickGUID model = SDL_JoystickGetDeviceGUID(device);
        const int index = free_slot_for(model);
        // A pad that already has a slot is skipped, which makes the scan harmless to repeat.
        if (!SDL_IsGameController(device) || slot_of(id) != no_slot || index == no_slot) continue;
        slot& taken = slots_.at(index);
        // Also clears trigger_down, so a trigger held while unplugging does not carry over.
        taken = {.id = id, .model = model};
        taken.pad.reset(SDL_GameControllerOpen(device));
        // If opening failed, the slot stays empty and can be given out again.
        input_.connect_pad(index, taken.pad != nullptr);
    }
}

void gamepads::disconnect(int index) {
    if (index == no_slot) return;
    slots_.at(index).pad.reset();
    input_.connect_pad(index, false);
    connect_new_pads();  // One may have been waiting for a slot.
}

void gamepads::press(int index, const SDL_ControllerButtonEvent& event) {
    if (index == no_slot) return;
    for (const auto& [physical, button] : buttons) {
        if (physical == event.button) input_.set_pad_button(index, button, event.state == SDL_PRESSED);
    }
}

void gamepads::tilt(int index, const SDL_ControllerAxisEvent& event) {
    if (index == no_slot) return;
    slot& moved = slots_.at(index);
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // From rest, 0.30 is no press but 0.36 is; going back to 0.30 keeps it down, and 0.25 lets
        // go.
        const bool down = deflection(event.value) > (moved.trigger_down ? trigger_releases_at : trigger_presses_at);
        if (std::exchange(moved.trigger_down, down) != down) input_.set_pad_button(index, pad_button::rt, down);
        return;
    }
    // The dead zone depends on both axes, so one axis event rereads the sticks whole.
    input_.left_stick(index) = read_stick(moved.pad.get(), SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    input_.right_stick(index) = read_stick(moved.pad.get(), SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
}

void gamepads::rumble(int effect) {
    const auto found = std::ranges::find(rumble_patterns, effect, &rumble_pattern::effect);
    const rumble_pattern& pattern = found != rumble_patterns.end() ? *found : short_pulse;
    // A share of 0.3 becomes 19660, a share of 1 the full 65535.
    const auto speed = [](double share) { return static_cast<Uint16>(share * SDL_MAX_UINT16); };
    for (const slot& each : slots_) {
        if (!each.pad) continue;
        SDL_GameControllerRumble(each.pad.get(), speed(pattern.heavy_motor), speed(pattern.light_motor),
                                 pattern.milliseconds);
    }
}

}  // namespace platform
