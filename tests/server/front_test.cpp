#include "server/front.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "server/server_test.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::StartsWith;

const std::string start_of_a_request = "GET /deebee/db.php?game_id=731905284 HTTP/1.1\r\nHost: x\r\n";
const std::string read_line = "GET /deebee/db.php?" + our_game + "&request=get-score&db_table=VOK1 HTTP/1.1";
const std::string whole_read = read_line + "\r\n\r\n";

bool long_form() { return std::getenv("GRAVEWICK_LONG") != nullptr; }

/// Many clients, spread over as many addresses as it takes for each to stay within its share.
std::string spread(int index) {
    constexpr int clients_per_address = 16;
    return other_loopback(index / clients_per_address);
}

/// Enough to be sure of a deadline, not so much that a busy machine misses it.
constexpr auto slack = 1500ms;

class front : public server_test {
protected:
    /// Short, so that the tests need not wait long to see a client dropped.
    static constexpr std::chrono::milliseconds patience{400};

    std::chrono::milliseconds time_a_read() {
        const auto start = steady_clock::now();
        EXPECT_EQ(read("VOK1"), ",");
        return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
    }
};

TEST_F(front, unfinished_requests_hold_up_no_read_and_are_dropped_in_time) {
    const int count = long_form() ? 5000 : 500;
    ASSERT_GT(server::take_every_descriptor_allowed(), 2U * count + 100) << "both ends of every connection are ours";
    start({.patience = 2s});

    std::vector<raw_client> stalling;
    for (int index = 0; index < count; ++index)
        stalling.emplace_back(embedded->port(), start_of_a_request, spread(index));
    EXPECT_LT(time_a_read(), 500ms);
    EXPECT_EQ(std::ranges::count_if(stalling, &raw_client::ended), 0) << "held until their time is up";

    for (const raw_client& client : stalling) ASSERT_TRUE(client.ended_within(2s + slack));
}

TEST_F(front, a_trickle_buys_no_time) {
    start({.patience = patience});
    const raw_client header(embedded->port(), "GET /deebee/db.php?");
    const raw_client body(embedded->port(), whole_read.substr(0, whole_read.size() - 2) + "Content-Length: 99\r\n\r\n");
    EXPECT_THAT(body.reply(), StartsWith("HTTP/1.1 413"));

    const auto start = steady_clock::now();
    bool ended = false;
    while (!ended && steady_clock::now() - start < patience + slack) {
        ended = !header.send("x") || header.ended_within(20ms);
        body.send("y");
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(body.ended_within(slack));
}

TEST_F(front, a_flood_of_connections_loses_no_acknowledged_score) {
    const int count = long_form() ? 5000 : 1500;
    ASSERT_GT(server::take_every_descriptor_allowed(), 2U * count + 100);
    start({.patience = 2s});
    for (int score = 1; score <= 5; ++score)
        ASSERT_EQ(post("before", std::to_string(score), "VOK2"), "before," + std::to_string(score) + ',');

    // Silent, stalling, never reading their replies, and gone quiet halfway through a word.
    const std::array kinds{std::string(), start_of_a_request, whole_read, std::string("GET /dee")};
    std::vector<raw_client> flood;
    for (int index = 0; index < count; ++index)
        flood.emplace_back(embedded->port(), kinds.at(index % kinds.size()), spread(index));
    std::vector<std::string> acknowledged;
    for (int score = 1; score <= 5; ++score) acknowledged.push_back(post("during", std::to_string(score), "VOK3"));
    flood.clear();

    EXPECT_EQ(read("VOK2"), "before,5,before,4,before,3,before,2,before,1,");
    EXPECT_EQ(read("VOK3"), "during,5,during,4,during,3,during,2,during,1,");
    EXPECT_THAT(acknowledged, testing::Each(StartsWith("during,")));
}

TEST_F(front, out_of_descriptors_it_refuses_newcomers_at_once_and_recovers) {
    constexpr rlim_t descriptors = 64;
    server_program scores(database, descriptors);
    base_url = scores.url;
    for (int score = 1; score <= 5; ++score)
        ASSERT_EQ(post("kept", std::to_string(score)), "kept," + std::to_string(score) + ',');

    std::vector<raw_client> stalling;
    for (int index = 0; index < 2 * static_cast<int>(descriptors); ++index)
        stalling.emplace_back(scores.port, start_of_a_request, spread(index));
    std::this_thread::sleep_for(200ms);  // Long enough to be refused, far too short to be dropped.
    const auto refused = std::ranges::count_if(stalling, &raw_client::ended);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, stalling.size());

    // Longer than what comes in one read: closing on the rest unread would reset the connection.
    const std::string long_request = whole_read.substr(0, whole_read.size() - 2) + "Pad: " + std::string(12'000, 'x');
    for (const std::string& request : {whole_read, long_request + "\r\n\r\n"}) {
        const auto start = steady_clock::now();
        const raw_client newcomer(scores.port, request);
        EXPECT_THAT(newcomer.reply(), StartsWith("HTTP/1.1 503")) << request.size() << " bytes";
        EXPECT_LT(steady_clock::now() - start, 500ms);
        EXPECT_TRUE(newcomer.ends_in_order()) << request.size() << " bytes";
    }
    EXPECT_TRUE(scores.running());

    stalling.clear();
    std::this_thread::sleep_for(100ms);  // For the server to see them go.
    EXPECT_EQ(read("VOK1"), "kept,5,kept,4,kept,3,kept,2,kept,1,");
    EXPECT_EQ(post("after", "6"), "after,6,");
    const int status = scores.end_with(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(front, a_lone_line_feed_ends_a_line_as_well) {
    start({.patience = 2s});
    for (const std::string ends : {"\n\n", "\nHost: x\n\n", "\r\nHost: x\n\r\n", "\nHost: x\r\n\n"}) {
        const auto start = steady_clock::now();
        EXPECT_THAT(raw_client(embedded->port(), read_line + ends).reply(), StartsWith("HTTP/1.1 200"))
            << testing::PrintToString(ends);
        EXPECT_LT(steady_clock::now() - start, 500ms);
    }
}

TEST_F(front, what_a_client_sends_after_its_request_is_thrown_away_only_so_far) {
    start({.patience = 2s});
    const raw_client flooding(embedded->port(), whole_read);
    const std::string chunk(64 * 1024, 'x');
    constexpr std::size_t plenty = 256 << 20;
    std::size_t sent = 0;
    while (sent < plenty && flooding.send(chunk)) sent += chunk.size();
    // What the two ends' buffers hold besides, a few megabytes on loopback, is let through.
    EXPECT_LT(sent, 32U << 20);
}

TEST_F(front, one_address_holds_its_share_of_the_connections_and_no_more) {
    constexpr rlim_t descriptors = 1024;
    constexpr int hogged = 1500;
    ASSERT_GT(server::take_every_descriptor_allowed(), hogged + 100U);
    server_program scores(database, descriptors);
    base_url = scores.url;

    // Each one that is dropped opens again.
    std::vector<raw_client> hogging;
    for (int index = 0; index < hogged; ++index) hogging.emplace_back(scores.port, start_of_a_request, "127.0.0.2");
    for (int round = 0; round < (long_form() ? 50 : 10); ++round) {
        for (raw_client& client : hogging) {
            if (client.ended()) client = raw_client(scores.port, start_of_a_request, "127.0.0.2");
        }
        EXPECT_LT(time_a_read(), 100ms);
    }
    std::this_thread::sleep_for(100ms);
    const auto held = std::ranges::count_if(hogging, [](const raw_client& client) { return !client.ended(); });
    EXPECT_EQ(held, server::settings{}.most_per_address);
    const raw_client over(scores.port, whole_read, "127.0.0.2");
    EXPECT_THAT(over.reply(), StartsWith("HTTP/1.1 503"));
    EXPECT_TRUE(over.ends_in_order());
}

TEST_F(front, a_burst_of_short_reads_waits_for_a_descriptor_rather_than_being_refused) {
    server_program scores(database, 64);
    // Once before: under UBSan the first look at a type opens a pipe, which a full table would refuse it.
    base_url = scores.url;
    ASSERT_EQ(read("VOK1"), ",");
    const int reads = long_form() ? 10'000 : 2'000;
    constexpr int at_once = 100;  // More than the descriptors.
    std::atomic<int> refused = 0;
    std::atomic<int> unanswered = 0;
    {
        std::vector<std::jthread> clients;
        for (int index = 0; index < at_once; ++index) {
            clients.emplace_back([&, index] {
                for (int count = 0; count < reads / at_once; ++count) {
                    // At the pace of a client further away, whose request comes in two parts.
                    const raw_client client(scores.port, read_line, spread(index));
                    std::this_thread::sleep_for(10ms);
                    client.send("\r\n\r\n");
                    const std::string reply = client.reply();
                    if (reply.starts_with("HTTP/1.1 503")) ++refused;
                    if (!reply.starts_with("HTTP/1.1 200")) ++unanswered;
                }
            });
        }
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(unanswered, 0);
}

TEST_F(front, a_write_lock_held_outside_holds_up_no_read_and_a_waiting_post_nobody) {
    start({.threads = 4, .patience = 1s});
    ASSERT_EQ(post("before", "1", "VOK2"), "before,1,");
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &outside), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outside, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // One for each loop, at least.
    const std::string post_line =
        "GET /deebee/db.php?" + our_game + "&request=post-score&db_table=VOK2&name=held&score=";
    std::vector<raw_client> posting;
    for (int score = 2; score < 10; ++score)
        posting.emplace_back(embedded->port(), post_line + std::to_string(score) + " HTTP/1.1\r\n\r\n");
    for (int count = 0; count < 20; ++count) {
        EXPECT_LT(time_a_read(), 100ms);
        std::this_thread::sleep_for(40ms);
    }
    for (const raw_client& client : posting) EXPECT_THAT(client.reply(), StartsWith("HTTP/1.1 5"));

    sqlite3_exec(outside, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outside);
    EXPECT_EQ(post("after", "10", "VOK2"), "after,10,");
    EXPECT_EQ(read("VOK2"), "after,10,before,1,");
}

}  // namespace
