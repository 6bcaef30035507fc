#include "server/score_store.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace server {
namespace {

constexpr std::string_view kept_in_memory = ":memory:";

// An empty file holds nothing worth waiting for the disk, and a game that embeds us is waiting to start.
constexpr const char* set_up_sql = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY,
        board TEXT NOT NULL,
        name TEXT NOT NULL,
        score TEXT NOT NULL,
        value REAL NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking ON scores (board, value);
    PRAGMA synchronous = NORMAL;
)";
constexpr const char* insert_sql = "INSERT INTO scores (board, name, score, value) VALUES (?1, ?2, ?3, ?3)";
constexpr const char* top_ten_sql =
    "SELECT name, score FROM scores WHERE board = ?1 ORDER BY value DESC, id DESC LIMIT 10";

struct release {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
    void operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }
};
using connection = std::unique_ptr<sqlite3, release>;
using statement = std::unique_ptr<sqlite3_stmt, release>;

[[noreturn]] void fail(sqlite3* handle) { throw std::runtime_error(sqlite3_errmsg(handle)); }

void execute(const connection& link, const char* sql) {
    if (sqlite3_exec(link.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(link.get());
}

connection open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    connection link{handle};
    if (result != SQLITE_OK) fail(handle);
    return link;
}

/// The one connection that writes, and the first: it lays out an empty file.
connection open_writer(const std::filesystem::path& file, std::chrono::milliseconds longest_wait) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    connection link = open(file);
    sqlite3_busy_timeout(link.get(), static_cast<int>(longest_wait.count()));
    execute(link, set_up_sql);
    return link;
}

statement prepare(const connection& link, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(link.get(), sql, -1, &handle, nullptr) != SQLITE_OK) fail(link.get());
    return statement{handle};
}

/// One run of a prepared statement, which is left ready for the next however this one ends.
class query {
public:
    query(const statement& prepared, std::initializer_list<std::string_view> values) : handle(prepared.get()) {
        int index = 0;
        for (const std::string_view value : values) {
            const int size = static_cast<int>(value.size());
            if (sqlite3_bind_text(handle, ++index, value.data(), size, SQLITE_STATIC) != SQLITE_OK) fail(owner());
        }
    }
    query(const query&) = delete;
    query& operator=(const query&) = delete;
    ~query() { sqlite3_reset(handle); }

    /// True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(owner());
        return result == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return characters != nullptr ? characters : "";
    }

private:
    sqlite3* owner() const { return sqlite3_db_handle(handle); }

    sqlite3_stmt* handle;
};

/// A connection of its own for each thread that reads at the same moment. In WAL mode a reader sees the last commit
/// and never waits for a writer, so it has no busy timeout: nothing it could wait for is worth the wait.
struct reader {
    explicit reader(connection opened) : link(std::move(opened)) {}

    connection link;
    statement top_ten = prepare(link, top_ten_sql);
};

}  // namespace

struct score_store::database {
    database(const std::filesystem::path& file, const store_limits& wanted)
        : file(file), writer(open_writer(file, wanted.longest_wait)) {
        // All at once: later, every descriptor may be taken by clients.
        if (file == kept_in_memory) return;
        for (int count = 0; count < std::max(wanted.readers, 1); ++count)
            idle.push_back(std::make_unique<reader>(open(file)));
    }

    /// A reader that no other thread is using.
    std::unique_ptr<reader> take_reader() {
        std::unique_lock lock(pool);
        reader_back.wait(lock, [this] { return !idle.empty(); });
        std::unique_ptr<reader> taken = std::move(idle.back());
        idle.pop_back();
        return taken;
    }

    void give_back(std::unique_ptr<reader> done) {
        {
            const std::scoped_lock lock(pool);
            idle.push_back(std::move(done));
        }
        reader_back.notify_one();
    }

    std::filesystem::path file;
    std::mutex writing;
    connection writer;
    statement insert = prepare(writer, insert_sql);
    statement top_ten = prepare(writer, top_ten_sql);  ///< For a store in memory, whose readers would see nothing.
    std::mutex pool;
    std::condition_variable reader_back;
    std::vector<std::unique_ptr<reader>> idle;
};

namespace {

std::vector<score_row> best_ten(const statement& top_ten, std::string_view table) {
    std::vector<score_row> rows;
    for (query best(top_ten, {table}); best.step();) rows.push_back({best.text(0), best.text(1)});
    return rows;
}

}  // namespace

score_store::score_store(const std::filesystem::path& file, const store_limits& wanted) try
    : db(std::make_unique<database>(file, wanted)) {
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot open the score database " + file.string() + ": " + error.what());
}

score_store::~score_store() = default;

void score_store::add(std::string_view table, std::span<const score_row> rows) {
    const std::scoped_lock lock(db->writing);
    execute(db->writer, "BEGIN IMMEDIATE");
    try {
        for (const score_row& row : rows) query(db->insert, {table, row.name, row.score}).step();
        execute(db->writer, "COMMIT");
    } catch (...) {
        sqlite3_exec(db->writer.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<score_row> score_store::top_ten(std::string_view table) {
    if (db->file == kept_in_memory) {
        const std::scoped_lock lock(db->writing);
        return best_ten(db->top_ten, table);
    }
    std::unique_ptr<reader> reading = db->take_reader();
    try {
        std::vector<score_row> rows = best_ten(reading->top_ten, table);
        db->give_back(std::move(reading));
        return rows;
    } catch (...) {
        db->give_back(std::move(reading));
        throw;
    }
}

}  // namespace server
