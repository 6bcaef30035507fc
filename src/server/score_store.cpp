#include "server/score_store.h"

#include <mutex>
#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

/// Two games that share a save folder share this file.
constexpr int busy_timeout_ms = 2000;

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
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    connection link{handle};
    if (result != SQLITE_OK) fail(handle);
    sqlite3_busy_timeout(handle, busy_timeout_ms);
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

}  // namespace

struct score_store::database {
    explicit database(const std::filesystem::path& file) : link(open(file)) {}

    std::mutex turn;
    connection link;
    statement insert = prepare(link, insert_sql);
    statement top_ten = prepare(link, top_ten_sql);
};

score_store::score_store(const std::filesystem::path& file) try : db(std::make_unique<database>(file)) {
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot open the score database " + file.string() + ": " + error.what());
}

score_store::~score_store() = default;

void score_store::add(std::string_view table, std::span<const score_row> rows) {
    const std::scoped_lock lock(db->turn);
    execute(db->link, "BEGIN IMMEDIATE");
    try {
        for (const score_row& row : rows) query(db->insert, {table, row.name, row.score}).step();
        execute(db->link, "COMMIT");
    } catch (...) {
        sqlite3_exec(db->link.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<score_row> score_store::top_ten(std::string_view table) {
    const std::scoped_lock lock(db->turn);
    std::vector<score_row> rows;
    for (query best(db->top_ten, {table}); best.step();) rows.push_back({best.text(0), best.text(1)});
    return rows;
}

}  // namespace server
