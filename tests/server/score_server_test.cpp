#include "server/score_server.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "server/server_test.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string post_to_first_map = our_game + "&request=post-score&db_table=VOK1";

class score_server : public server_test {};

TEST_F(score_server, a_fresh_one_has_news_a_version_and_empty_tables) {
    start();
    for (const char* table : {"vok_information", "vok_information_pellox", "vok_information_ostra"}) {
        EXPECT_EQ(read(table), server::site{}.news + ',');
    }
    EXPECT_THAT(read("vok_version"), StartsWith("1.2.5,"));
    EXPECT_EQ(read("VOK4"), ",");
}

TEST_F(score_server, rows_come_back_as_posted_ranked_by_value_in_their_own_table) {
    start();
    post("", "0");
    post("Jö &score=1 #?+", "90");
    post("x');DROP TABLE scores", "-18");
    post("half", "90.50");
    EXPECT_EQ(post("a,b", "1000"), "a_b,1000,");
    EXPECT_EQ(read("VOK1"), "a_b,1000,half,90.50,Jö &score=1 #?+,90,,0,x');DROP TABLE score,-18,");
    EXPECT_EQ(read("VOK2"), ",");
}

TEST_F(score_server, whoever_matches_the_tenth_score_is_among_the_ten_shown) {
    start();
    for (const char name : std::string("abcdefghijk")) post({name}, "5");
    post("low", "4");
    EXPECT_EQ(read("VOK1"), "k,5,j,5,i,5,h,5,g,5,f,5,e,5,d,5,c,5,b,5,");
}

TEST_F(score_server, bad_input_is_refused_and_changes_nothing) {
    start();
    const std::string row = "&name=x&score=1";
    std::vector<std::string> queries{
        "",
        "game_id=123456789&request=post-score&db_table=VOK1" + row,
        our_game + "&request=post-score&db_table=VOK5" + row,
        our_game + "&request=get-score&db_table=VOK1%27--",
        our_game + "&request=drop-score&db_table=VOK1" + row,
        our_game + "&request=post-score&db_table=vok_information" + row,
        our_game + "&request=post-score&db_table=vok_version" + row,
        post_to_first_map + "&score=1",
        post_to_first_map + "&name=x",
        post_to_first_map + row + "&score=2",
        post_to_first_map + "&score=1&name=%4",
        post_to_first_map + "&score=1&name=" + std::string(3000, 'x'),
        post_to_first_map + "&score=1&name=" + std::string(100'000, 'x'),
    };
    for (const char* score : {"", "ten", "1x", "1,2", "%201", "1%00", "1e3", "0x10", "nan", "inf", "1000000000"}) {
        queries.push_back(post_to_first_map + "&name=x&score=" + score);
    }
    for (const std::string& query : queries) EXPECT_EQ(ask(query).status / 100, 4) << query.substr(0, 100);

    const std::string request_line = " /deebee/db.php?" + post_to_first_map + row + " HTTP/1.1\r\n";
    for (const std::string& request : {
             "HEAD" + request_line + "\r\n",
             "GET" + request_line + "Content-Length: 99999999999\r\n\r\n",
             "GET" + request_line + "Endless: " + std::string(2'000'000, 'x'),
             std::string("GET /other HTTP/1.1\r\n\r\n"),
         }) {
        EXPECT_THAT(raw_client(embedded->port(), request).reply(), StartsWith("HTTP/1.1 4")) << request.substr(0, 140);
    }
    EXPECT_EQ(read("VOK1"), ",");
    EXPECT_EQ(read("vok_information"), server::site{}.news + ',');
}

TEST_F(score_server, stalled_clients_hold_up_neither_others_nor_the_stop) {
    start();
    const int port = embedded->port();
    const raw_client silent[] = {{port, ""}, {port, ""}, {port, ""}};
    const raw_client halfway(port, "GET /dee");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(read("VOK1"), ",");
    embedded.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_EQ(server::score_server({.database = database, .port = port}).port(), port);
}

TEST_F(score_server, says_why_it_cannot_start) {
    start();
    const auto starting = [](const server::settings& wanted) { return [=] { server::score_server{wanted}; }; };
    EXPECT_THAT(starting({.database = database, .port = embedded->port()}),
                ThrowsMessage<std::runtime_error>(HasSubstr("in use")));

    std::ofstream(folder.path / "junk.db") << std::string(4096, 'x');
    EXPECT_THAT(starting({.database = folder.path / "junk.db"}),
                ThrowsMessage<std::runtime_error>(HasSubstr("junk.db: file is not a database")));
}

TEST_F(score_server, the_program_keeps_an_acknowledged_post_through_a_kill_and_stops_cleanly_when_asked) {
    server_program first(database);
    base_url = first.url;
    ASSERT_EQ(post("last words", "420"), "last words,420,");
    EXPECT_TRUE(WIFSIGNALED(first.end_with(SIGKILL)));

    server_program second(database);
    base_url = second.url;
    EXPECT_EQ(read("VOK1"), "last words,420,");
    EXPECT_EQ(read("vok_information"), "Fresh; hot,");
    EXPECT_EQ(read("vok_version"), "2.0,Guns; more,");
    EXPECT_EQ(second.end_with(SIGTERM), 0);
}

}  // namespace
