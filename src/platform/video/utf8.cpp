/*
 * Decodes UTF-8 into code points, taking one character off the front of the view at a time. Each
 * call uses up at least the lead byte, so the loop ends on any input, and a bad sequence costs one
 * replacement character without stopping the rest.
 */
#include "platform/video/utf8.h"

#include <array>
#include <bit>

namespace platform {
namespace {

constexpr char32_t replacement = U'\ufffd';
constexpr int bits_per_follower = 6;

bool is_follower(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

/// Neither written with more bytes than it needs, nor a surrogate, nor beyond the last plane.
bool is_proper(char32_t character, int bytes) {
    // The first two entries only fill the places: `bytes` is 2 to 4 here. C0 80 decodes to 0,
    // below 0x80, and is refused.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    return character >= least.at(bytes) && character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
}

// `text` must not be empty.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return replacement;

    char32_t character = lead & (0x7fU >> bytes);
    for (int taken = 1; taken < bytes; ++taken) {
        // The byte that broke the sequence stays in `text` and is read as the next lead, so E2 41
        // gives a replacement and then an A.
        if (text.empty() || !is_follower(text.front())) return replacement;
        character = character << bits_per_follower | (text.front() & 0x3fU);
        text.remove_prefix(1);
    }
    return is_proper(character, bytes) ? character : replacement;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

}  // namespace platform
