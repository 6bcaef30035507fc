#pragma once

#include <cstdint>

#include "frame/game.h"

namespace soak {

/// Works the devices of the game's platform at random, in moods that last a few seconds each. It aims about half of
/// its clicks at something that is drawn, or it would hardly ever get past a menu.
class monkey {
public:
    explicit monkey(std::uint64_t seed) : chance_(seed) {}

    /// Gives the input for the next frame; `picture` is the last one.
    void act(gravewick::game& game, const engine::canvas& picture, engine::input_recorder& input);

private:
    void change_mood();
    /// Whether something that a calm monkey does once in so many frames happens now.
    bool now_and_then(int frames) { return chance_.one_in(std::max(1, frames / haste_)); }
    engine::vec2 some_point(const engine::canvas& picture);
    engine::vec2 some_tilt();

    void use_keyboard(engine::input_recorder& input);
    void use_mouse(const engine::canvas& picture, engine::input_recorder& input);
    void use_pointer(int id, const engine::canvas& picture, engine::input_recorder& input);
    void use_pad(int slot, engine::input_recorder& input);
    void pull_plugs(engine::input_recorder& input);

    engine::random_source chance_;
    int mood_frames_ = 0;
    int haste_ = 1;
    bool restless_ = false;  ///< Also presses what pauses or leaves.
};

}  // namespace soak
