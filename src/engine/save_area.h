#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/ini.h"
#include "engine/ports.h"

namespace engine {

/// The values that a stored number may have. The default keeps sums and conversions far from overflowing.
struct value_range {
    double low = 0;
    double high = 1e9;
};

/// One INI file of the save area. A value that is missing, malformed or outside its range reads as its fallback.
class save_file {
public:
    save_file(storage_port& storage, device_port& device, std::string_view name)
        : storage_(storage), device_(device), name_(name) {}

    bool exists();

    double number(std::string_view section, std::string_view key, double fallback, value_range range = {});
    int whole(std::string_view section, std::string_view key, int fallback, value_range range = {});
    bool flag(std::string_view section, std::string_view key, bool fallback = false);
    std::string text(std::string_view section, std::string_view key, std::string_view fallback);

    void write(std::string_view section, std::string_view key, double value);
    void write(std::string_view section, std::string_view key, std::string_view value);
    /// Raises a stored whole number, which counts as 0 when it is missing.
    void add(std::string_view section, std::string_view key, int amount);

private:
    friend class save_area;

    ini_document& document();
    /// Sets aside a file that is no text, which then counts as missing.
    storage_port::contents read();
    storage_port::contents::state set_aside(std::string_view bytes);
    void adopt(std::string stored_text);
    void flush();
    void report(std::string_view trouble);

    storage_port& storage_;
    device_port& device_;
    std::string name_;
    std::string stored_text_;  ///< As it was last read or written.
    std::string kept_aside_;   ///< What was last found in its place that is no text.
    ini_document unsaved_values_;
    ini_document document_;  ///< The one laid over the other.
    storage_port::contents::state found_ = storage_port::contents::state::missing;
    bool loaded_ = false;
    bool changed_ = false;  ///< Since the last attempt to write.
    bool unsaved_ = false;  ///< The disk lags behind.
    bool reported_ = false;
};

/// The save files. All that a frame changes in a file goes to the disk in one piece when the frame ends, so a purchase
/// is never stored without its price. It outlives a restart of the game: a failed write goes out with the next one.
class save_area {
public:
    save_area(storage_port& storage, device_port& device) : storage_(storage), device_(device) {}
    save_area(const save_area&) = delete;
    save_area& operator=(const save_area&) = delete;
    ~save_area() { sync(); }

    save_file& file(std::string_view name);

    void flush();
    /// Also waits for the disk, which is too slow for the middle of play, and has the files read afresh.
    void sync();

private:
    storage_port& storage_;
    device_port& device_;
    std::list<save_file> files_;
};

}  // namespace engine
