// How many top-ten reads a second the score server answers on loopback, with a million scores stored, and how long
// one read takes beside clients that start a request and never finish it.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include "server/front.h"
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
constexpr std::array unfinished_counts{50, 200, 500, 5000};
constexpr int reads_beside_unfinished = 10;
constexpr double target_latency_ms = 100;
constexpr int http_ok = 200;
constexpr in_addr_t first_other_loopback = 0x7f010000;  // 127.1.0.0
constexpr int clients_per_address = 16;

double milliseconds_since(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

// Wraps round, so any index from 0 up names one of the four tables: index 5 gives 5 % 4 + 1, which
// is "VOK2".
std::string table_name(int index) { return "VOK" + std::to_string(index % table_count + 1); }

// The server lives only in the inner block. The clock is restarted as the last step there, so the
// second figure is the time that its destructor takes.
void time_start_and_stop(const std::filesystem::path& database) {
    auto start = steady_clock::now();
    {
        const server::score_server scores({.database = database});
        std::cout << "start: " << milliseconds_since(start) << " ms, ";
        start = steady_clock::now();
    }
    std::cout << "stop: " << milliseconds_since(start) << " ms\n";
}

// The generator is left at its default seed, so every run stores the same scores, from 0 to
// 499,999. Each table's rows are gathered first and handed to the store in one call.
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

// Shared by all the client threads, hence the atomic counters.
struct tally {
    std::atomic<long> answered = 0;
    std::atomic<long> failed = 0;
};

std::string top_ten_target(const std::string& table) {
    return std::string(server::request_path) + "?game_id=" + server::site{}.game_id +
           "&request=get-score&db_table=" + table;
}

/// Like the game, opens a connection for every read.
void read_until(steady_clock::time_point end, int port, const std::string& table, tally& reads) {
    const std::string target = top_ten_target(table);
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(duration);
    while (steady_clock::now() < end) {
        const auto reply = client.Get(target);
        // A read counts as answered only if its body holds exactly 20 commas. No reply at all, or
        // a list cut short, goes to the failures.
        ++(reply && std::ranges::count(reply->body, ',') == fields_in_top_ten ? reads.answered : reads.failed);
    }
}

// The clients share one end time, fixed before the first of them starts, so the time taken to
// start threads comes out of the two seconds.
bool reads_meet_target(const std::filesystem::path& database) {
    const server::score_server scores({.database = database, .threads = client_count});
    const auto end = steady_clock::now() + duration;
    tally reads;
    std::vector<std::jthread> clients;
    for (int index = 0; index < client_count; ++index) {
        clients.emplace_back(read_until, end, scores.port(), table_name(index), std::ref(reads));
    }
    // Destroying the threads joins them, so the tally is final before it is read.
    clients.clear();

    // Whole division: 30,001 answers in two seconds give 15,000. At least 20,000 answers are
    // needed to meet the target.
    const long per_second = reads.answered / duration.count();
    std::cout << per_second << " top-ten reads a second (target " << target_per_second << "), " << reads.failed
              << " failed\n";
    return per_second >= target_per_second && reads.failed == 0;
}

/// A client that has sent the start of a request and will never send the rest. They come from many addresses, each
/// within the share of connections that the server lets one address hold.
class unfinished_request {
public:
    unfinished_request(int port, int index) {
        const sockaddr_in source{AF_INET, 0, {htonl(first_other_loopback + index / clients_per_address)}, {}};
        ::bind(link, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        // Stops after one header line. Without the blank line that ends the headers, the request
        // stays incomplete.
        const std::string_view start = "GET /deebee/db.php?game_id=731905284 HTTP/1.1\r\nHost: x\r\n";
        // Counts as connected only if the whole text was sent. MSG_NOSIGNAL turns a link closed by
        // the server into an error instead of a signal that would end the program.
        connected = ::connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::send(link, start.data(), start.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(start.size());
    }
    // The vector moves its elements as it grows. The -1 left behind keeps the destructor of the
    // old object from closing a link that the new one owns.
    unfinished_request(unfinished_request&& other) noexcept
        : link(std::exchange(other.link, -1)), connected(other.connected) {}
    unfinished_request(const unfinished_request&) = delete;
    unfinished_request& operator=(const unfinished_request&) = delete;
    unfinished_request& operator=(unfinished_request&&) = delete;
    ~unfinished_request() {
        if (link >= 0) ::close(link);
    }

    /// Not yet dropped by the server.
    bool held() const {
        // Asks without waiting. A link closed by the server becomes readable, and so does one with
        // a reply, so only a silent link counts as held.
        pollfd ended{link, POLLIN, 0};
        return connected && ::poll(&ended, 1, 0) == 0;
    }

private:
    // If no socket can be made this is -1; connecting then fails and `connected` stays false.
    int link = ::socket(AF_INET, SOCK_STREAM, 0);
    bool connected = false;
};

bool reads_are_quick_beside_unfinished_requests(const std::filesystem::path& database) {
    // The largest batch alone needs about 10,000 descriptors, two for each of its 5000
    // connections.
    server::take_every_descriptor_allowed();  // Both ends of every connection are ours.
    const server::score_server scores({.database = database, .threads = client_count});
    bool met = true;
    for (const int count : unfinished_counts) {
        // Made anew for each count, so the connections of one batch are closed before the next is
        // opened.
        std::vector<unfinished_request> stalling;
        for (int index = 0; index < count; ++index) stalling.emplace_back(scores.port(), index);

        double slowest = 0;
        long failed = 0;
        for (int index = 0; index < reads_beside_unfinished; ++index) {
            httplib::Client client("127.0.0.1", scores.port());
            const auto start = steady_clock::now();
            const auto reply = client.Get(top_ten_target(table_name(index)));
            slowest = std::max(slowest, milliseconds_since(start));
            failed += reply && reply->status == http_ok ? 0 : 1;
        }
        // Counted after the reads, to show that the server was still holding the connections while
        // it answered.
        const auto held = std::ranges::count_if(stalling, &unfinished_request::held);
        std::cout << "beside " << count << " unfinished requests (" << held << " still held): slowest of "
                  << reads_beside_unfinished << " reads " << slowest << " ms (target " << target_latency_ms << "), "
                  << failed << " failed\n";
        // One missed count fails the whole, but the later ones still run and print their figures.
        met = met && held == count && slowest < target_latency_ms && failed == 0;
    }
    return met;
}

}  // namespace

// Times a start and stop on a new database, then again once it is filled; both read tests need the
// filled one.
int main() {
    const scratch_folder folder;
    const auto database = folder.path / "scores.db";

    std::cout << "new database: ";
    time_start_and_stop(database);
    fill(database);
    std::cout << table_count * rows_per_table << " scores: ";
    time_start_and_stop(database);
    // Both results are stored before they are combined, so a miss in the first test does not skip
    // the second.
    const bool fast = reads_meet_target(database);
    const bool steady = reads_are_quick_beside_unfinished_requests(database);

    return fast && steady ? EXIT_SUCCESS : EXIT_FAILURE;
}
