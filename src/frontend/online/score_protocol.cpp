#include "frontend/online/score_protocol.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text.h"

namespace gravewick {
namespace {

constexpr std::string_view server_path = "/deebee/db.php";
/// A letter squeezed narrower than this, in ems, can no longer be read; an even one is about half an em wide.
constexpr double narrowest_letter = 1.0 / 3;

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

/// The C0 and C1 controls and delete: none has a picture, and some would break the line.
bool is_control(char32_t character) { return character < U' ' || (character >= U'\x7f' && character <= U'\x9f'); }

std::size_t letters_held(const text_window& window) {
    return static_cast<std::size_t>(window.width / (narrowest_letter * window.font->size));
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

std::string server_text(std::string_view text, const text_window& window) {
    std::u32string letters = engine::decode_utf8(text);
    std::erase_if(letters, is_control);
    letters.resize(std::min(letters.size(), letters_held(window)));
    return engine::verbatim(engine::encode_utf8(letters));
}

std::vector<std::string> server_texts(std::string server_reply, std::span<const text_window> columns) {
    std::vector<std::string> fields = reply_fields(std::move(server_reply));
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index] = server_text(fields[index], columns[index % columns.size()]);
    }
    return fields;
}

bool is_newer_version(std::string_view offered, std::string_view running) {
    const auto theirs = version_numbers(offered);
    const auto ours = version_numbers(running);
    return theirs && ours && *theirs > *ours;
}

}  // namespace gravewick
