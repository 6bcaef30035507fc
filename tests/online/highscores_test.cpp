/*
 * Plays whole matches against an HTTP server on loopback and reads the outcome off the texts on
 * screen. A test may point the configuration at another server; it then boots, steers by key and
 * menu, and runs frames that first wait for outstanding replies. Server, database and client
 * belong to the fixture, so what one pass of a loop posts is still stored in the next.
 */
#include "frontend/online/highscores.h"

#include <chrono>
#include <future>

#include "baked/rooms.h"
#include "frame/ally_parent.h"
#include "platform/net/curl_http.h"
#include "platform_net/stand_in.h"
#include "server/score_server.h"
#include "support/menu_test.h"
#include "support/scratch_folder.h"

namespace gravewick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The game, the real HTTP client and, on loopback, the real server or a broken one.
class over_http : public menu_test {
protected:
    over_http() {
        http = &network;
        device.connected = true;
        config.game_id = server::gravewick_game_id;
        config.server_base_url = scores.base_url();
    }

    /// Frames take no time here, so each waits for the server.
    void run_with_replies(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The wait comes before the frame, so that this frame can take in the reply. Five
            // seconds outlast the client's timeout of one, so an unanswered request ends as a
            // failure before the wait gives up.
            ASSERT_TRUE(network.wait_for_replies(5s));
            run();
        }
    }
    void begin_survival() {
        boot();
        start_match(map_test, game_mode::survival, 0);
        run(5);
    }
    void die_as(std::string_view name) {
        match().points = 1000;
        match().money = 0;
        match().hero->hp = 0;
        ASSERT_TRUE(run_until([this] { return shows("What is your name?"); }));
        type(name);
        tap(key::enter);
    }
    void open_table() {
        open(room_select_map);
        choose(menu_button_code::highscores);
        run_with_replies(2);
    }

    scratch_folder folder;
    server::score_server scores{{.database = folder.path / "scores.db"}};
    platform::curl_http network{{.timeout = 1s}};
};

TEST_F(over_http, a_name_is_green_on_the_death_screen_and_found_again_from_the_map_selection) {
    // A comma comes back as an underscore; the umlaut, the spaces, & and = must survive the trip.
    // The second name is also expected in first place, though the first is stored with the same
    // score.
    for (const auto& [typed, listed] : {std::pair{"Jörg & a=b", "Jörg & a=b"}, {"Me, myself", "Me_ myself"}}) {
        begin_survival();
        die_as(typed);
        run_with_replies(10);
        EXPECT_THAT(texts_in(colours::green), ElementsAre("1: ", listed, "1002"));
        open_table();
        EXPECT_THAT(texts(), Contains(listed));
    }
}

TEST_F(over_http, a_cheated_match_posts_nothing) {
    for (const bool typed_cheat : {true, false}) {
        begin_survival();
        if (typed_cheat) type("fullclipsforme");
        game().choices.cheat_money = typed_cheat ? 0 : 10000;
        die_as("Sly");
        run_with_replies(10);
        EXPECT_EQ(count<highscores>(), 0);
        open_table();
        EXPECT_TRUE(shows("10: "));
        EXPECT_THAT(game().online.leaderboard, ElementsAre(""));
    }
    EXPECT_THAT(device.message_boxes, ElementsAre("cheater"));
}

TEST_F(over_http, the_main_menu_shows_the_news_and_announces_an_update) {
    config.offline_version = "1.0";
    boot();
    run_with_replies(10);
    EXPECT_TRUE(shows(server::site{}.news));
    EXPECT_TRUE(shows("New update available!"));
}

TEST_F(over_http, a_broken_server_leaves_the_game_running) {
    const stand_in failing([](const auto&, auto& reply) {
        // The body names the same Ann who dies below, so reading it in spite of the status would
        // put her on screen.
        reply.status = 500;
        reply.body = "9.9,Ann,";
    });
    const stand_in noisy([](const auto&, auto& reply) {
        for (std::size_t index = 0; index < 4'000'000; ++index) reply.body += static_cast<char>(index * index >> 3);
    });
    const std::string absent = stand_in([](const auto&, auto&) {}).url;

    for (const std::string& url : {absent, failing.url, noisy.url}) {
        SCOPED_TRACE(url);
        config.server_base_url = url;
        boot();
        run_with_replies(10);
        EXPECT_TRUE(shows("news not available"));
        EXPECT_FALSE(game().paused());

        begin_survival();
        die_as("Ann");
        run_with_replies(10);
        EXPECT_TRUE(shows("10: "));
        EXPECT_FALSE(shows("Ann"));
    }
}

TEST_F(over_http, a_server_that_hangs_holds_up_no_frame) {
    std::promise<void> test_over;
    // A shared future can be copied with the handler and waited on by several requests.
    const stand_in hanging([over = test_over.get_future().share()](const auto&, auto&) { over.wait_for(5s); });
    config.server_base_url = hanging.url;
    boot();
    run(10);
    EXPECT_TRUE(shows("fetching news..."));
    run_with_replies(1);
    EXPECT_TRUE(shows("news not available"));

    open(room_select_map);
    choose(menu_button_code::highscores);
    EXPECT_TRUE(shows("fetching highscores. . ."));
    run_with_replies(1);
    EXPECT_TRUE(shows("10: "));
    test_over.set_value();
}

}  // namespace
}  // namespace gravewick
