#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Hands an http or https URL to the desktop's browser and returns at once. False for any other URL, and when the
/// opener cannot be started.
bool open_in_browser(std::string_view url, std::string opener = "xdg-open");

}  // namespace platform
