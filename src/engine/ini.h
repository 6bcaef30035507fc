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
    /// Whether `parse` takes all of the text: every line is a section, a key and its value, a comment or blank, and
    /// there is no NUL byte or UTF-16 byte-order mark, which text in UTF-16 or UTF-32 has and ours never does.
    static bool is_ini_text(std::string_view text);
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
