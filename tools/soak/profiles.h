#pragma once

#include <string>

#include "engine/random.h"

namespace soak {

/// The profile file of someone who has played for long: every map, companion and weapon, a stock of defences, and
/// skills, a perk, clothes and settings as chance has them.
std::string veteran_profile(engine::random_source& chance);

}  // namespace soak
