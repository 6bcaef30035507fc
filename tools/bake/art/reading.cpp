/*
 * Reads files, folders and JSON values strictly: an absent member or folder comes back as null or
 * empty, while a malformed vector, colour or name throws with the offending text.
 */
#include "bake/art/reading.h"

#include <cctype>

namespace bake {

json read_json(const fs::path& file) {
    const std::string text = read_file(file);
    constexpr bool throw_on_error = true;
    constexpr bool allow_comments = true;
    return within(file.string(), [&] { return json::parse(text, nullptr, throw_on_error, allow_comments); });
}

const json& member(const json& object, std::string_view name) {
    // Static, because the caller gets a reference to it. Looping over a null runs zero times, so
    // callers can loop over a missing list without asking first.
    static const json nothing;
    const auto found = object.find(name);
    return found == object.end() ? nothing : *found;
}

std::vector<fs::path> entries_of(const fs::path& folder) {
    if (!fs::is_directory(folder)) return {};
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    // Directory iteration has no set order, so sorting keeps the results the same from run to run.
    std::ranges::sort(entries);
    return entries;
}

vec2 to_vec2(const json& value) {
    if (value.is_number()) return engine::uniform(value);
    if (!value.is_array() || value.size() != 2) fail("{} is neither a number nor [x, y]", value.dump());
    return {value[0], value[1]};
}

tint tint::operator*(const tint& other) const {
    // Adding 127 rounds to the nearest: 128 times 128 is 16384, and 16511 / 255 gives 64. A 255
    // leaves the other factor as it is.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {
        {times(shade.red, other.shade.red), times(shade.green, other.shade.green), times(shade.blue, other.shade.blue)},
        alpha * other.alpha};
}

tint to_tint(const json& value) {
    if (value.is_null() || value == "") return {};
    std::string digits = value;
    if (digits.starts_with('#')) digits.erase(0, 1);
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    // Without an alpha the colour is opaque: `#f80` becomes `ff8800`, then `ffff8800`.
    if (digits.size() == 6) digits.insert(0, "ff");
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c); })) {
        fail("{} is no colour", value.dump());
    }
    const auto argb = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    return {colour::rgb(argb), (argb >> 24) / 255.0};
}

const std::string& checked_identifier(const std::string& name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || !std::ranges::all_of(name, allowed)) {
        fail("'{}' cannot be a name: use letters, digits and underscores", name);
    }
    return name;
}

}  // namespace bake
