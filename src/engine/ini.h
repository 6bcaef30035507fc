#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sections of keys and values, kept in the order they came. Values are escaped in the text form, so any value reads
/// back as it was set and none can add a key. Lines that make no sense are skipped.
class ini_document {
public:
    static ini_document parse(std::string_view text);
    /// Whether the bytes are text at all. Text in UTF-16 or UTF-32 has NUL bytes or a UTF-16 byte-order mark, and a
    /// binary file has NUL bytes too; ours never does. Any other file is text, and `parse` takes every line of it
    /// that it can read.
    static bool is_text(std::string_view bytes);
    std::string text() const;

    const std::string* find(std::string_view section, std::string_view key) const;
    /// Returns whether that changed anything.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    /// Sets every key that `other` has.
    void merge(const ini_document& other);

private:
    struct entry {
        std::string name;
        std::string value{};
    };
    struct group {
        std::string name;
        std::vector<entry> entries{};
    };

    std::vector<group> sections_;
};

}  // namespace engine
