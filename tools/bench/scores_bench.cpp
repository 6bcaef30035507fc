// How many top-ten reads a second the score server answers on loopback, with a million scores stored.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include <httplib.h>
#include <unistd.h>

#include "server/protocol.h"
#include "server/score_server.h"
#include "support/scratch_folder.h"

namespace {

using std::chrono::steady_clock;

constexpr int table_count = 4;
constexpr int rows_per_table = 250'000;
constexpr int best_score = 500'000;
constexpr int client_count = 4;
constexpr int fields_in_top_ten = 20;
constexpr long target_per_second = 10'000;
constexpr std::chrono::seconds duration{2};

double milliseconds_since(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

std::string table_name(int index) { return "VOK" + std::to_string(index % table_count + 1); }

void time_start_and_stop(const std::filesystem::path& database) {
    auto start = steady_clock::now();
    {
        const server::score_server scores({.database = database});
        std::cout << "start: " << milliseconds_since(start) << " ms, ";
        start = steady_clock::now();
    }
    std::cout << "stop: " << milliseconds_since(start) << " ms\n";
}

void fill(const std::filesystem::path& database) {
    server::score_store store(database);
    std::mt19937 random;
    for (int table = 0; table < table_count; ++table) {
        std::vector<server::score_row> rows;
        for (int row = 0; row < rows_per_table; ++row) {
            rows.push_back({"survivor " + std::to_string(row), std::to_string(random() % best_score)});
        }
        store.add(table_name(table), rows);
    }
}

struct tally {
    std::atomic<long> answered = 0;
    std::atomic<long> failed = 0;
};

/// Like the game, opens a connection for every read.
void read_until(steady_clock::time_point end, int port, const std::string& table, tally& reads) {
    const std::string target = std::string(server::request_path) + "?game_id=" + server::site{}.game_id +
                               "&request=get-score&db_table=" + table;
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(duration);
    while (steady_clock::now() < end) {
        const auto reply = client.Get(target);
        ++(reply && std::ranges::count(reply->body, ',') == fields_in_top_ten ? reads.answered : reads.failed);
    }
}

bool reads_meet_target(const std::filesystem::path& database) {
    const server::score_server scores({.database = database, .threads = client_count});
    const auto end = steady_clock::now() + duration;
    tally reads;
    std::vector<std::jthread> clients;
    for (int index = 0; index < client_count; ++index) {
        clients.emplace_back(read_until, end, scores.port(), table_name(index), std::ref(reads));
    }
    clients.clear();

    const long per_second = reads.answered / duration.count();
    std::cout << per_second << " top-ten reads a second (target " << target_per_second << "), " << reads.failed
              << " failed\n";
    return per_second >= target_per_second && reads.failed == 0;
}

}  // namespace

int main() {
    const scratch_folder folder;
    const auto database = folder.path / "scores.db";

    std::cout << "new database: ";
    time_start_and_stop(database);
    fill(database);
    std::cout << table_count * rows_per_table << " scores: ";
    time_start_and_stop(database);
    const bool met = reads_meet_target(database);

    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
