/*
 * Reads and writes INI save files through the storage port, holding changes in memory until a
 * flush. A save_file loads itself at its first use; from then on document_ is the stored text with
 * unsaved_values_ laid over it, and write changes both. Its flush reads the disk again, merges and
 * replaces the whole file. In save_area, flush writes the files changed since their last attempt,
 * while sync also retries those whose write failed.
 */
#include "engine/save_area.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "engine/numbers.h"
#include "engine/text.h"

namespace engine {

using file_state = storage_port::contents::state;

// Completes the sentence that report begins with the file's name.
constexpr std::string_view unreadable_notice = "cannot be read; it is left alone and nothing is saved to it";
constexpr std::string_view aside_suffix = ".unreadable";
constexpr int most_kept_aside = 99;

ini_document& save_file::document() {
    if (std::exchange(loaded_, true)) return document_;
    storage_port::contents contents = read();
    found_ = contents.found;
    adopt(std::move(contents.bytes));
    if (found_ == file_state::unreadable) report(unreadable_notice);
    return document_;
}

// Passes text through, as well as a missing or unreadable file. Anything else is set aside once:
// kept_aside_ remembers its bytes, so meeting them again makes no second copy.
storage_port::contents save_file::read() {
    storage_port::contents contents = storage_.read(name_);
    if (contents.found != file_state::read || ini_document::is_text(contents.bytes)) return contents;
    // Until the new file is written, the disk still holds the old one.
    if (contents.bytes == kept_aside_) return {file_state::missing};
    return {set_aside(contents.bytes)};
}

/// Whatever the file is, it is somebody's, so it is kept whole under a name of its own: the file can then begin anew
/// without losing it.
file_state save_file::set_aside(std::string_view bytes) {
    for (int copy = 1; copy <= most_kept_aside; ++copy) {
        const std::string aside = name_ + std::string(aside_suffix) + (copy == 1 ? "" : "-" + std::to_string(copy));
        // A name that is taken, even by a file that cannot be read, is passed over: after
        // ".unreadable" comes ".unreadable-2", up to "-99".
        if (storage_.read(aside).found != file_state::missing) continue;
        if (!storage_.replace(aside, bytes)) break;
        report("is no text; it is kept as " + aside + ", and a new one is begun");
        kept_aside_ = bytes;
        return file_state::missing;
    }
    // Without a copy the file counts as unreadable, which keeps flush from overwriting it.
    return file_state::unreadable;
}

void save_file::adopt(std::string stored_text) {
    // The same text means that document_ is already up to date, so the parsing is spared.
    if (stored_text == stored_text_) return;
    stored_text_ = std::move(stored_text);
    document_ = ini_document::parse(stored_text_);
    // Values not yet saved win over those from the disk.
    document_.merge(unsaved_values_);
}

bool save_file::exists() {
    document();
    // A file that so far has only unsaved values exists too.
    return found_ != file_state::missing || unsaved_;
}

double save_file::number(std::string_view section, std::string_view key, double fallback, value_range range) {
    const std::string* stored = document().find(section, key);
    const std::optional<double> value = stored ? parse_number(*stored) : std::nullopt;
    // Both limits are included, and a NaN fails the comparisons. The fallback itself is not
    // checked against the range.
    return value && *value >= range.low && *value <= range.high ? *value : fallback;
}

int save_file::whole(std::string_view section, std::string_view key, int fallback, value_range range) {
    // The range is checked before rounding: with a limit of 1, a stored 1.2 gives the fallback,
    // not 1.
    return rounded(number(section, key, fallback, range));
}

bool save_file::flag(std::string_view section, std::string_view key, bool fallback) {
    return whole(section, key, fallback ? 1 : 0, {0, 1}) == 1;
}

std::string save_file::text(std::string_view section, std::string_view key, std::string_view fallback) {
    const std::string* stored = document().find(section, key);
    return stored ? *stored : std::string(fallback);
}

void save_file::write(std::string_view section, std::string_view key, double value) {
    std::array<char, 32> digits{};
    // Fifteen significant digits hide rounding errors: 0.1 + 0.2 is stored as 0.3.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general,
                                       std::numeric_limits<double>::digits10);
    write(section, key, std::string_view(digits.data(), written.ptr));
}

void save_file::write(std::string_view section, std::string_view key, std::string_view value) {
    if (!document().set(section, key, value)) return;
    unsaved_values_.set(section, key, value);
    changed_ = unsaved_ = true;
}

void save_file::add(std::string_view section, std::string_view key, int amount) {
    constexpr value_range range;
    // A negative amount stops at 0: 5 stored and -8 added gives 0.
    write(section, key, std::clamp<double>(whole(section, key, 0) + amount, range.low, range.high));
}

void save_file::flush() {
    // Cleared even if the write fails, so that save_area::flush does not try again every time;
    // unsaved_ still remembers the debt.
    changed_ = false;
    if (found_ == file_state::unreadable) return;

    // A second game on the same folder may have written meanwhile.
    storage_port::contents latest = read();
    // found_ stays as it was, so a later flush tries again.
    if (latest.found == file_state::unreadable) return report(unreadable_notice);
    // When the file has gone missing, the document in memory is kept and written out whole.
    if (latest.found == file_state::read) adopt(std::move(latest.bytes));

    std::string text = document_.text();
    if (!storage_.replace(name_, text)) return report("cannot be written; the last good file stays");
    // Only after a successful write; until then the unsaved values must remain, to be merged into
    // whatever the next read finds.
    stored_text_ = std::move(text);
    unsaved_values_ = {};
    found_ = file_state::read;
    // Trouble after a good write is reported anew.
    unsaved_ = reported_ = false;
}

void save_file::report(std::string_view trouble) {
    if (!std::exchange(reported_, true)) device_.warn("The save file " + name_ + " " + std::string(trouble) + ".");
}

save_file& save_area::file(std::string_view name) {
    for (save_file& each : files_) {
        if (each.name_ == name) return each;
    }
    // A list keeps its elements in place, so references handed out earlier stay valid.
    return files_.emplace_back(storage_, device_, name);
}

void save_area::flush() {
    for (save_file& each : files_) {
        if (each.changed_) each.flush();
    }
}

void save_area::sync() {
    for (save_file& each : files_) {
        if (each.unsaved_) each.flush();
        // Makes the next use read the disk again. A file with unsaved values stays loaded.
        if (!each.unsaved_) each.loaded_ = false;
    }
    storage_.sync();
}

}  // namespace engine
