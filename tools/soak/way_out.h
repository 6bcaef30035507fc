#pragma once

#include "drive/headless/headless_game.h"

/// A patient player takes over from whoever has played so far. He uses the platform's own device and the buttons that
/// he sees, and throws a `fault` when he gets nowhere.
namespace soak {

/// Closes what is open and, if the match is not lost, has every zombie drop dead until the next round has begun.
void prove_match_goes_on(drive::headless_game& rig);

/// Leaves dialogs, screens and matches until he stands in the main menu.
void find_main_menu(drive::headless_game& rig);

}  // namespace soak
