#pragma once

#include <optional>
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

/// A server's text as the game reads it: one line without the characters that have no picture of their own or that
/// would change how the rest is laid out or read: controls, format characters (bidi overrides and isolates, zero-width
/// letters and joiners, soft hyphens, tags) and the line and paragraph separators. Nothing is cut: "#" is still "#",
/// and a number keeps every digit, so whoever compares or counts sees the server's own value.
std::string server_text(std::string_view text);

/// A reply's fields, each a server text.
std::vector<std::string> server_texts(std::string server_reply);

/// Words from a server as they are drawn in their window: no more letters than it holds without squeezing them past
/// reading, and "#" drawn as a letter. A cut ends in an ellipsis, and never falls inside a number, which is shown whole
/// or not at all.
std::string fitted_words(std::string_view text, const text_window& window);

/// The size, against the window's font, at which a number is drawn whole in its window: 1 when it fits, smaller when
/// it does not. None when it would have to be drawn too small to read.
std::optional<double> fitted_number_scale(std::string_view number, const text_window& window);

/// Compares dotted versions number by number. False when either is anything else.
bool is_newer_version(std::string_view offered, std::string_view running);

}  // namespace gravewick
