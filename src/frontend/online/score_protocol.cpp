#include "frontend/online/score_protocol.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text.h"

namespace gravewick {
namespace {

constexpr std::string_view server_path = "/deebee/db.php";
constexpr std::size_t longest_line = 200;  ///< In bytes.

std::string score_query(const configuration& config, std::string_view request, std::string_view table) {
    const std::string& base = config.server_base_url;
    return base.substr(0, base.find_last_not_of('/') + 1) + std::string(server_path) +
           "?game_id=" + engine::percent_encoded(config.game_id) + "&request=" + engine::percent_encoded(request) +
           "&db_table=" + engine::percent_encoded(table);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

/// Without trailing zeros, so that 1.3 and 1.3.0 are the same.
std::optional<std::vector<unsigned>> version_numbers(std::string_view version) {
    std::vector<unsigned> numbers;
    for (const std::string& piece : split(version, '.')) {
        const char* const end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, numbers.emplace_back());
        if (error != std::errc{} || stop != end) return std::nullopt;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::string read_url(const configuration& config, std::string_view table) {
    return score_query(config, "get-score", table);
}

std::string post_url(const configuration& config, std::string_view table, std::string_view name,
                     std::string_view score) {
    return score_query(config, "post-score", table) + "&name=" + engine::percent_encoded(name) +
           "&score=" + engine::percent_encoded(score);
}

std::vector<std::string> reply_fields(std::string server_reply) {
    engine::drop_last_character(server_reply);
    return split(server_reply, ',');
}

std::string_view field(std::span<const std::string> fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

std::string display_line(std::string_view text) {
    std::string line(text.substr(0, longest_line));
    if (line.size() < text.size()) engine::drop_last_character(line);  // The cut may have gone through it.
    const auto is_control = [](unsigned char byte) { return byte < ' '; };
    std::ranges::replace_if(line, is_control, ' ');
    return engine::verbatim(line);
}

bool is_newer_version(std::string_view offered, std::string_view running) {
    const auto theirs = version_numbers(offered);
    const auto ours = version_numbers(running);
    return theirs && ours && *theirs > *ours;
}

}  // namespace gravewick
