#include "engine/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/numbers.h"

namespace engine {
namespace {

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

std::string number_text(double value) {
    const double whole = std::nearbyint(value) + 0.0;  // Adding zero turns -0 into 0.
    const bool is_whole = about(value, whole);
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), is_whole ? whole : value,
                                       std::chars_format::fixed, is_whole ? 0 : 2);
    return {digits.data(), written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::size_t count_characters(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues_character));
}

std::string verbatim(std::string_view text) {
    std::string drawn;
    for (const char& byte : text) drawn += byte == '#' ? "\uff03" : std::string_view(&byte, 1);
    return drawn;
}

void drop_last_character(std::string& text) {
    while (!text.empty() && continues_character(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
