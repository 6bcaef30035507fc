#pragma once

#include <filesystem>

/// Where the XDG conventions keep a user's files.
namespace platform {

std::filesystem::path default_save_dir();
std::filesystem::path default_configuration_file();

}  // namespace platform
