#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Texts are UTF-8 throughout.
namespace engine {

/// A number as the player reads it: no decimals when it is whole, otherwise two.
std::string number_text(double value);

/// The finite number that the whole text spells, if it does.
std::optional<double> parse_number(std::string_view text);

std::size_t count_characters(std::string_view text);

void drop_last_character(std::string& text);

/// Whatever is not well formed comes out as the replacement character.
std::u32string decode_utf8(std::string_view text);

/// The inverse of `decode_utf8`, for characters that it can give.
std::string encode_utf8(std::u32string_view characters);

/// Safe as a key or a value in a URL's query, or in a form.
std::string percent_encoded(std::string_view text);

/// Is drawn as "#" without breaking the line.
inline constexpr char32_t literal_hash = U'\uff03';

/// For drawing what a player has typed: every "#" becomes `literal_hash`.
std::string verbatim(std::string_view text);

}  // namespace engine
