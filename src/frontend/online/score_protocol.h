#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/configuration.h"
#include "frame/lettering.h"

/// What goes to the score server and what comes back, as plain texts. A reply may hold any bytes at all.
namespace gravewick {

std::string read_url(const configuration& config, std::string_view table);
std::string post_url(const configuration& config, std::string_view table, std::string_view name,
                     std::string_view score);

/// A reply is fields between commas, and one closing character. There is always at least one field.
std::vector<std::string> reply_fields(std::string server_reply);

/// Empty when there is no such field.
std::string_view field(std::span<const std::string> fields, std::size_t index);

/// The letters of a server's text that its window can show: a line without control characters, where "#" is a letter
/// like any other, and no longer than the window holds without squeezing its letters past reading.
std::string server_text(std::string_view text, const text_window& window);

/// A reply's fields, each made fit for its window. The windows take turns: a table of names and scores has two.
std::vector<std::string> server_texts(std::string server_reply, std::span<const text_window> columns);

/// Compares dotted versions number by number. False when either is anything else.
bool is_newer_version(std::string_view offered, std::string_view running);

}  // namespace gravewick
