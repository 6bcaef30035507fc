#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whatever is not well formed comes out as the replacement character.
std::u32string decode_utf8(std::string_view text);

}  // namespace platform
