#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/configuration.h"

/// What goes to the score server and what comes back, as plain texts. A reply may hold any bytes at all.
namespace gravewick {

std::string read_url(const configuration& config, std::string_view table);
std::string post_url(const configuration& config, std::string_view table, std::string_view name,
                     std::string_view score);

/// A reply is fields between commas, and one closing character. There is always at least one field.
std::vector<std::string> reply_fields(std::string server_reply);

/// Empty when there is no such field.
std::string_view field(std::span<const std::string> fields, std::size_t index);

/// A field as one line that is fit to be drawn, whatever it holds.
std::string display_line(std::string_view text);

/// Compares dotted versions number by number. False when either is anything else.
bool is_newer_version(std::string_view offered, std::string_view running);

}  // namespace gravewick
