#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/geometry.h"
#include "frame/configuration.h"
#include "platform/net/social_client.h"

namespace gravewick {

/// All that the command line and the configuration file can say.
struct settings {
    configuration game{};
    platform::social_settings social{};
    std::filesystem::path save_dir{};
    std::filesystem::path asset_dir{};  ///< Empty for the folder beside the program.
    std::optional<std::uint64_t> seed{};
    engine::vec2 window_size{};
    bool windowed = false;
    bool verbose = false;
};

/// Nothing when only help was asked for, which it has then printed. Throws, with one line for the user, on bad input.
std::optional<settings> read_settings(int argc, const char* const* argv);

}  // namespace gravewick
