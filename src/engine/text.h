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

}  // namespace engine
