#include "server/front.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "server/server_test.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::AnyOf;
using testing::StartsWith;

const std::string start_of_a_request = "GET /deebee/db.php?game_id=731905284 HTTP/1.1\r\nHost: x\r\n";
const std::string whole_read = "GET /deebee/db.php?" + our_game + "&request=get-score&db_table=VOK1 HTTP/1.1\r\n\r\n";

bool long_form() { return std::getenv("GRAVEWICK_LONG") != nullptr; }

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
    for (int index = 0; index < count; ++index) stalling.emplace_back(embedded->port(), start_of_a_request);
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
    for (int index = 0; index < count; ++index) flood.emplace_back(embedded->port(), kinds.at(index % kinds.size()));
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
    for (std::size_t index = 0; index < 2 * descriptors; ++index)
        stalling.emplace_back(scores.port, start_of_a_request);
    std::this_thread::sleep_for(200ms);  // Long enough to be refused, far too short to be dropped.
    const auto refused = std::ranges::count_if(stalling, &raw_client::ended);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, stalling.size());

    const auto start = steady_clock::now();
    const raw_client newcomer(scores.port, whole_read);
    EXPECT_THAT(newcomer.reply(), AnyOf(StartsWith("HTTP/1.1 503"), StartsWith("HTTP/1.1 200"), ""));
    EXPECT_LT(steady_clock::now() - start, 500ms);
    EXPECT_TRUE(scores.running());

    stalling.clear();
    std::this_thread::sleep_for(100ms);  // For the server to see them go.
    EXPECT_EQ(read("VOK1"), "kept,5,kept,4,kept,3,kept,2,kept,1,");
    EXPECT_EQ(post("after", "6"), "after,6,");
    const int status = scores.end_with(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
