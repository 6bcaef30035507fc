/*
 * Converts between UTF-8 bytes, code points, numbers and the forms in which text is drawn or sent.
 * Decoding peels one character at a time off the front of a view through `take_character`, which
 * consumes at least one byte per call, so `decode_utf8` ends on malformed input too. Counting and
 * dropping characters skip the decoding and rely on follower bytes being recognizable by
 * themselves. None of the functions keeps state between calls.
 */
#include "engine/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/numbers.h"

namespace engine {
namespace {

constexpr char32_t replacement = U'\ufffd';
constexpr int bits_per_follower = 6;

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// Neither written with more bytes than it needs, nor a surrogate, nor beyond the last plane.
bool is_proper(char32_t character, int bytes) {
    // Indexed by the number of bytes; the first two entries are fillers. The bytes C0 80 spell 0
    // in two bytes, which is below 0x80, so they are refused.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    return character >= least.at(bytes) && character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character. A
    // single one marks a follower without its lead.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return replacement;

    // Keeps the payload of the lead byte. For E2 82 AC the mask is 0x0f, leaving 2; the followers
    // add 0x02 and 0x2c, which makes U+20AC.
    char32_t character = lead & (0x7fU >> bytes);
    for (int taken = 1; taken < bytes; ++taken) {
        // The offending byte stays in the text, so the next call can read it as the start of a
        // character.
        if (text.empty() || !continues_character(text.front())) return replacement;
        character = character << bits_per_follower | (text.front() & 0x3fU);
        text.remove_prefix(1);
    }
    return is_proper(character, bytes) ? character : replacement;
}

bool is_unreserved(char letter) {
    constexpr std::string_view marks = "-._~";
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           marks.find(letter) != std::string_view::npos;
}

}  // namespace

std::string number_text(double value) {
    const double whole = std::nearbyint(value) + 0.0;  // Adding zero turns -0 into 0.
    const bool is_whole = about(value, whole);
    // Room for the 309 digits of the largest double, a sign, the point and two decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), is_whole ? whole : value,
                                       std::chars_format::fixed, is_whole ? 0 : 2);
    return {digits.data(), written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses trailing characters, as in "12a", as well as "inf" and "nan", which `from_chars`
    // itself accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::size_t count_characters(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues_character));
}

std::string verbatim(std::string_view text) {
    std::string drawn;
    // Going byte by byte cannot split a character, since the bytes of a longer one are all 0x80 or
    // above. The loop variable must be a reference, so that the view points into `text`.
    for (const char& byte : text) drawn += byte == '#' ? "\uff03" : std::string_view(&byte, 1);
    return drawn;
}

void drop_last_character(std::string& text) {
    while (!text.empty() && continues_character(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 3> beyond{0x80, 0x800, 0x10000};  ///< The first character that needs another byte.
    constexpr std::array<unsigned, 4> lead_marks{0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC reaches two of the limits, so it gets the lead mark 0xe0 and two followers: E2 82
        // AC.
        const auto followers =
            static_cast<int>(std::ranges::count_if(beyond, [&](char32_t at) { return character >= at; }));
        text += static_cast<char>(lead_marks.at(followers) | character >> (bits_per_follower * followers));
        for (int follower = followers - 1; follower >= 0; --follower) {
            text += static_cast<char>(0x80U | ((character >> (bits_per_follower * follower)) & 0x3fU));
        }
    }
    return text;
}

std::string percent_encoded(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // Without the unsigned type, bytes from 0x80 on could be negative and index outside
        // `digits`. A space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(letter);
        if (is_unreserved(letter)) {
            encoded += letter;
        } else {
            encoded += {'%', digits[byte / digits.size()], digits[byte % digits.size()]};
        }
    }
    return encoded;
}

}  // namespace engine
