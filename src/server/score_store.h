#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct score_row {
    std::string name{};
    std::string score{};  ///< A decimal number, kept as posted: the game finds its own row by comparing texts.

    bool operator==(const score_row&) const = default;
};

struct store_limits {
    /// How long a write waits for another process to let go of the file: two games that share a save folder share it.
    std::chrono::milliseconds longest_wait{2000};
    /// The threads that may read at the same moment; more wait for one of them.
    int readers = 1;
};

/// Every score ever posted, in one SQLite file. Safe to share between threads; failures throw std::runtime_error.
/// Reads never wait on a write, ours or another process's.
class score_store {
public:
    /// Creates the file and its folder if need be. ":memory:" gives a store that keeps nothing, whose reads wait
    /// on its writes.
    explicit score_store(const std::filesystem::path& file, const store_limits& wanted = {});
    ~score_store();

    /// All or nothing, one at a time. Once it has returned, the rows survive the death of the process.
    void add(std::string_view table, std::span<const score_row> rows);

    /// Best first. Among equals the newest leads, so that whoever matches the tenth score gets to see their row.
    std::vector<score_row> top_ten(std::string_view table);

private:
    struct database;
    std::unique_ptr<database> db;
};

}  // namespace server
