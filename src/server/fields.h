#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A reply has no escapes, so outside text must be made harmless before it becomes one of its fields.
namespace server {

inline constexpr char field_separator = ',';
inline constexpr std::size_t longest_name = 20;  ///< In characters, not bytes.

/// The name as it is stored and shown: cut to length, with "_" for commas, control characters and invalid UTF-8.
std::string name_field(std::string_view typed);

/// A line of prose: commas become semicolons, control characters and invalid UTF-8 become blanks.
std::string prose_field(std::string_view text);

}  // namespace server
