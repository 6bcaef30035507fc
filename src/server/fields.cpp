/*
 * Copies outside text into a reply field one UTF-8 character at a time, replacing whatever could
 * break the reply's format. Decoding and validation come first, then the choice between copying
 * and replacing; the two public functions differ only in the limit and substitutes they pass.
 */
#include "server/fields.h"

#include <array>
#include <bit>
#include <optional>

namespace server {
namespace {

struct character {
    std::optional<char32_t> code;  ///< Nothing for a byte that starts no valid sequence.
    std::size_t bytes;
};

character first_character(std::string_view text) {
    constexpr character invalid{std::nullopt, 1};
    // Indexed by sequence length, to catch codes written longer than needed: C0 AF decodes to
    // 0x2F, below 0x80, and is invalid.
    constexpr std::array<char32_t, 5> lowest_of_length{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length >= lowest_of_length.size() || length > text.size()) return invalid;

    // For E2 82 AC the length is 3, the mask 0x0F leaves 2, and six bits from each later byte make
    // 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) return invalid;
        code = code << 6U | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lowest_of_length[length] || code > 0x10FFFF || surrogate) return invalid;
    return {code, length};
}

bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

struct field_rules {
    std::size_t longest;
    char for_separator;
    char for_unprintable;
};

std::string make_field(std::string_view text, const field_rules& rules) {
    std::string field;
    for (std::size_t count = 0; count < rules.longest && !text.empty(); ++count) {
        const auto [code, bytes] = first_character(text);
        if (!code || is_control(*code)) {
            field += rules.for_unprintable;
        } else if (text.front() == field_separator) {
            field += rules.for_separator;
        } else {
            field += text.substr(0, bytes);
        }
        // An invalid sequence gives up just one byte, so decoding resumes at the next.
        text.remove_prefix(bytes);
    }
    return field;
}

}  // namespace

std::string name_field(std::string_view typed) {
    return make_field(typed, {.longest = longest_name, .for_separator = '_', .for_unprintable = '_'});
}

std::string prose_field(std::string_view text) {
    // Text never has more characters than bytes, so this limit cuts nothing.
    return make_field(text, {.longest = text.size(), .for_separator = ';', .for_unprintable = ' '});
}

}  // namespace server
