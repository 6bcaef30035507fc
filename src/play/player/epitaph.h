#pragma once

#include <string>

#include "frame/game.h"

namespace gravewick {

/// The death screen's text: how long the player lasted, and a parting remark chosen at random.
std::string choose_epitaph(game& game);

}  // namespace gravewick
