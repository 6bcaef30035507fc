#include "frontend/online/score_protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/text.h"

namespace gravewick {
namespace {

constexpr std::string_view server_path = "/deebee/db.php";
/// A letter squeezed narrower than this, in ems, can no longer be read; an even one is about half an em wide.
constexpr double narrowest_letter = 1.0 / 3;
/// A number is drawn no smaller than this share of its font's size.
constexpr double smallest_number = 0.5;
constexpr char32_t ellipsis = U'\u2026';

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

/// The format characters and the line and paragraph separators, as of Unicode 15. None has a picture: they steer how
/// the letters around them are ordered, joined or broken, so that a text can look like another.
bool is_format_or_separator(char32_t character) {
    struct span {
        char32_t first;
        char32_t last;
    };
    static constexpr std::array<span, 21> invisible{{
        {U'\x00ad', U'\x00ad'},   {U'\x0600', U'\x0605'},   {U'\x061c', U'\x061c'},   {U'\x06dd', U'\x06dd'},
        {U'\x070f', U'\x070f'},   {U'\x0890', U'\x0891'},   {U'\x08e2', U'\x08e2'},   {U'\x180e', U'\x180e'},
        {U'\x200b', U'\x200f'},   {U'\x2028', U'\x202e'},   {U'\x2060', U'\x2064'},   {U'\x2066', U'\x206f'},
        {U'\xfeff', U'\xfeff'},   {U'\xfff9', U'\xfffb'},   {U'\x110bd', U'\x110bd'}, {U'\x110cd', U'\x110cd'},
        {U'\x13430', U'\x1343f'}, {U'\x1bca0', U'\x1bca3'}, {U'\x1d173', U'\x1d17a'}, {U'\xe0001', U'\xe0001'},
        {U'\xe0020', U'\xe007f'},
    }};
    const auto* const within = std::ranges::lower_bound(invisible, character, {}, &span::last);
    return within != invisible.end() && within->first <= character;
}

/// A decimal digit of any script, as of Unicode 15: each script's ten follow its zero.
bool is_digit(char32_t character) {
    static constexpr std::array<char32_t, 68> zeros{
        U'\x30',    U'\x660',   U'\x6f0',   U'\x7c0',   U'\x966',   U'\x9e6',   U'\xa66',   U'\xae6',   U'\xb66',
        U'\xbe6',   U'\xc66',   U'\xce6',   U'\xd66',   U'\xde6',   U'\xe50',   U'\xed0',   U'\xf20',   U'\x1040',
        U'\x1090',  U'\x17e0',  U'\x1810',  U'\x1946',  U'\x19d0',  U'\x1a80',  U'\x1a90',  U'\x1b50',  U'\x1bb0',
        U'\x1c40',  U'\x1c50',  U'\xa620',  U'\xa8d0',  U'\xa900',  U'\xa9d0',  U'\xa9f0',  U'\xaa50',  U'\xabf0',
        U'\xff10',  U'\x104a0', U'\x10d30', U'\x11066', U'\x110f0', U'\x11136', U'\x111d0', U'\x112f0', U'\x11450',
        U'\x114d0', U'\x11650', U'\x116c0', U'\x11730', U'\x118e0', U'\x11950', U'\x11c50', U'\x11d50', U'\x11da0',
        U'\x11f50', U'\x16a60', U'\x16ac0', U'\x16b50', U'\x1d7ce', U'\x1d7d8', U'\x1d7e2', U'\x1d7ec', U'\x1d7f6',
        U'\x1e140', U'\x1e2f0', U'\x1e4f0', U'\x1e950', U'\x1fbf0'};
    constexpr char32_t digits = 10;
    const auto* const after = std::ranges::upper_bound(zeros, character);
    return after != zeros.begin() && character - *(after - 1) < digits;
}

/// Whether the letter at `index` belongs to a number: a digit, or a point between two digits.
bool in_number(std::u32string_view letters, std::size_t index) {
    if (index >= letters.size()) return false;
    if (is_digit(letters[index])) return true;
    const bool point = letters[index] == U'.';
    return point && index > 0 && index + 1 < letters.size() && is_digit(letters[index - 1]) &&
           is_digit(letters[index + 1]);
}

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

std::string server_text(std::string_view text) {
    std::u32string letters = engine::decode_utf8(text);
    std::erase_if(letters, [](char32_t each) { return is_control(each) || is_format_or_separator(each); });
    return engine::encode_utf8(letters);
}

std::vector<std::string> server_texts(std::string server_reply) {
    std::vector<std::string> fields = reply_fields(std::move(server_reply));
    for (std::string& each : fields) each = server_text(each);
    return fields;
}

std::string fitted_words(std::string_view text, const text_window& window) {
    std::u32string letters = engine::decode_utf8(text);
    const std::size_t held = letters_held(window);
    if (letters.size() > held) {
        std::size_t cut = held > 0 ? held - 1 : 0;  // Room for the ellipsis.
        // A number that the cut would split goes whole.
        while (cut > 0 && in_number(letters, cut) && in_number(letters, cut - 1)) --cut;
        letters.resize(cut);
        if (held > 0) letters += ellipsis;
    }
    return engine::verbatim(engine::encode_utf8(letters));
}

std::optional<double> fitted_number_scale(std::string_view number, const text_window& window) {
    const double narrowest =
        static_cast<double>(engine::count_characters(number)) * narrowest_letter * window.font->size;
    const double scale = narrowest > window.width ? window.width / narrowest : 1;
    if (scale < smallest_number) return std::nullopt;
    return scale;
}

bool is_newer_version(std::string_view offered, std::string_view running) {
    const auto theirs = version_numbers(offered);
    const auto ours = version_numbers(running);
    return theirs && ours && *theirs > *ours;
}

}  // namespace gravewick
