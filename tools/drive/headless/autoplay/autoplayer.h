#pragma once

#include <memory>
#include <optional>

#include "frame/game.h"

namespace drive {

/// Plays matches as a person would. It reads the game's state, but acts through the platform's ordinary input alone,
/// and without chance. Menus, the pause menu and the death screen it leaves to others.
class autoplayer {
public:
    autoplayer();
    ~autoplayer();

    /// Gives the input for the next frame.
    void play(gravewick::game& game, engine::input_recorder& input);

    /// Without this he fights where he stands, and buys nothing.
    bool roams = true;
    /// Sends him to touch this box and stay there, paying for the doors, pads and rides on the way.
    std::optional<engine::rect> destination;

private:
    class mind;
    std::unique_ptr<mind> mind_;  ///< For one match.
};

}  // namespace drive
