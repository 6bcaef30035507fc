#pragma once

#include <cstdint>
#include <string>

#include "drive/headless/headless_game.h"
#include "soak/monkey.h"

namespace soak {

/// One start of the game under random input. Its number settles everything: the platform, the profile, the room that
/// it opens in, and all that the monkey does. Any frame may throw a `fault`.
class episode {
public:
    explicit episode(int number);

    void run_frame();
    /// Proves that a match could go on, and that the main menu can be reached from here.
    void finish();

    std::string description() const { return description_; }
    /// Of the last frame's picture and of the sounds that it started.
    std::uint64_t fingerprint();

    drive::headless_game rig;

private:
    void launch();
    void open_in_some_room(int number);
    void hand_out_favours();

    engine::random_source chance_;
    monkey monkey_;
    std::string description_;
};

}  // namespace soak
