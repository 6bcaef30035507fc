/*
 * Reads and writes sections of keys and values as lines of text. Parsing cuts the text into
 * trimmed lines, remembers the latest section header and passes each key line to set, which merge
 * uses as well. Writing escapes what trimming, unquoting or line splitting would otherwise alter,
 * and unescaped turns it back. Lookups scan the lists from the front, and set keeps names unique
 * within their list.
 */
#include "engine/ini.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr std::array<std::string_view, 2> wide_byte_order_marks{"\xff\xfe", "\xfe\xff"};
constexpr std::string_view escape_prefix = "\\x";
constexpr std::size_t escape_length = 4;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool wrapped_in(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view unwrapped(std::string_view text) { return text.substr(1, text.size() - 2); }

void append_escaped(std::string& out, std::string_view value) {
    constexpr std::string_view hex = "0123456789abcdef";
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        // Blanks at the ends would be trimmed on reading, and a quote at both ends would be taken
        // for a wrapping pair. Inside the value both are harmless and stay readable.
        const bool lost_at_an_end = (at == 0 || at + 1 == value.size()) && (byte == ' ' || byte == '"');
        // The backslash is escaped wherever it stands, so a value that itself contains \x41 is
        // written as \x5cx41 and does not come back as the letter A.
        if (byte < ' ' || byte == '\\' || lost_at_an_end) {
            out.append(escape_prefix).append({hex[byte >> 4], hex[byte & 15]});
        } else {
            out += value[at];
        }
    }
}

std::string unescaped(std::string_view text) {
    // One pair of surrounding quotes is dropped before escapes are decoded, so a handwritten value
    // can keep its outer blanks, while a quote written as \x22 stays part of the value.
    if (wrapped_in(text, '"', '"')) text = unwrapped(text);
    std::string value;
    while (!text.empty()) {
        unsigned char byte = 0;
        // An escape counts only with two hex digits after the prefix. In \x4g the number ends at
        // the g, short of the expected end, so the backslash is taken as it stands and the rest
        // follows byte by byte.
        const bool escaped =
            text.starts_with(escape_prefix) && text.size() >= escape_length &&
            std::from_chars(text.data() + escape_prefix.size(), text.data() + escape_length, byte, 16).ptr ==
                text.data() + escape_length;
        value += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? escape_length : 1);
    }
    return value;
}

template <class Items>
auto* named(Items& items, std::string_view name) {
    // The first match wins; the result points into the list and is null when there is none.
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

bool is_section(std::string_view line) { return wrapped_in(line, '[', ']'); }

/// Where its key ends, if it has one.
std::optional<std::size_t> sign_of(std::string_view line) {
    const std::size_t sign = line.find('=');
    // A sign was found before front() is read, so the line is not empty. A line such as [a]=1 is
    // no section, as it does not end in a bracket, and is no key either.
    if (sign == std::string_view::npos || line.front() == '[') return std::nullopt;
    return sign;
}

/// Calls `take` with each line, trimmed. A line may end in LF, CRLF or a lone CR.
template <class Take>
void for_each_line(std::string_view text, Take take) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    while (!text.empty()) {
        // CRLF counts as two line ends, which yields an extra empty line that parsing ignores. The
        // last line may lack an ending, hence both limits to the size.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        take(trimmed(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace

ini_document ini_document::parse(std::string_view text) {
    ini_document document;
    // Keys ahead of the first header go into a section with an empty name, which is written as []
    // and read back the same way.
    std::string_view section;
    for_each_line(text, [&](std::string_view line) {
        if (is_section(line)) {
            section = unwrapped(line);
        } else if (const std::optional<std::size_t> sign = sign_of(line)) {
            // Trimming has to come before unescaping, or a blank written as \x20 at an end would
            // be lost. A repeated key keeps its first place and takes the last value, and a header
            // without keys leaves no section behind.
            document.set(section, trimmed(line.substr(0, *sign)), unescaped(trimmed(line.substr(*sign + 1))));
        }
    });
    return document;
}

bool ini_document::is_text(std::string_view bytes) {
    return bytes.find('\0') == std::string_view::npos &&
           std::ranges::none_of(wide_byte_order_marks,
                                [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

std::string ini_document::text() const {
    std::string out;
    for (const group& section : sections_) {
        out.append("[").append(section.name).append("]\n");
        for (const entry& each : section.entries) {
            out.append(each.name).append("=");
            append_escaped(out, each.value);
            out += '\n';
        }
    }
    return out;
}

// The pointer leads into the document's own lists; a later set can overwrite the value or move it
// when a list grows.
const std::string* ini_document::find(std::string_view section, std::string_view key) const {
    const group* found_section = named(sections_, section);
    const entry* found = found_section ? named(found_section->entries, key) : nullptr;
    return found ? &found->value : nullptr;
}

bool ini_document::set(std::string_view section, std::string_view key, std::string_view value) {
    group* target = named(sections_, section);
    if (!target) target = &sections_.emplace_back(group{std::string(section)});
    entry* existing = named(target->entries, key);
    // An absent key set to an empty value does count as a change, since only an existing entry is
    // compared.
    if (existing && existing->value == value) return false;
    if (!existing) existing = &target->entries.emplace_back(entry{std::string(key)});
    existing->value = value;
    return true;
}

void ini_document::merge(const ini_document& other) {
    for (const group& section : other.sections_) {
        for (const entry& each : section.entries) set(section.name, each.name, each.value);
    }
}

}  // namespace engine
