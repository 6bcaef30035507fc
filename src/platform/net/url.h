#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Not empty, and nothing but ASCII without blanks or control characters: safe in a header or a message.
bool is_printable_word(std::string_view text);

/// Starts with "http://" or "https://", goes on, and holds no blank or control character.
bool is_web_url(std::string_view url);

/// Whether the URL's host is this machine.
bool is_loopback_url(const std::string& url);

/// key=value pairs joined by "&", percent-encoded.
std::string form_encode(const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace platform
