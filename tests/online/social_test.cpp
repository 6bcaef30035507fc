/*
 * Logs the game in to a pretend social service, presses the reward buttons more often than they
 * may pay, and counts what follows in points, opened pages and feed posts. The handler records
 * posts on the service's side while the test pumps the client from the game's frames, so the list
 * of posts is shared under a lock.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "baked/rooms.h"
#include "frontend/online/social_buttons.h"
#include "platform/net/social_client.h"
#include "platform_net/stand_in.h"
#include "support/menu_test.h"

namespace gravewick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::string_view token = "t0ken-42";

/// The game and the real social client, against a stand-in for the service on loopback.
class social_over_http : public menu_test {
protected:
    social_over_http() {
        social_network = &client;
        config.social_network = true;
        config.social_page_url = "https://hollowbeam.test/";
    }

    /// Frames take no time here, so each gives the service a moment to answer.
    bool logged_in() {
        return run_until([this] {
            client.pump();
            std::this_thread::sleep_for(1ms);
            return game().online.Auth;
        });
    }

    // Returns a copy, so that the caller can look through it without the lock while the handler
    // goes on adding.
    std::vector<httplib::Request> feed_posts() {
        const std::scoped_lock lock(turn);
        return posted;
    }

    // The order of these members matters: the lock and the list must outlive the service whose
    // handler uses them, and the client needs the service's address when it is built.
    std::mutex turn;
    std::vector<httplib::Request> posted;
    stand_in service{[this](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/device/code") {
            reply.body = R"({"device_code":"d1","user_code":"WXYZ","verification_uri":"https://example.com/device",)"
                         R"("interval":0,"expires_in":60})";
        } else if (request.path == "/device/token") {
            reply.body = R"({"access_token":")" + std::string(token) + R"("})";
        } else if (request.method == "POST" && request.path == "/me/feed") {
            const std::scoped_lock lock(turn);
            posted.push_back(request);
        }
    }};
    int prompts = 0;
    platform::social_client client{{service.url, "app7", 1ms}, [this](const platform::login_prompt&) { ++prompts; }};
};

TEST_F(social_over_http, each_reward_is_paid_once_and_the_feed_post_goes_out_once) {
    boot(platform_kind::touch);
    const int before = profile().vok_points;
    for (int launch = 0; launch < 2; ++launch) {
        open(room_facebook);
        ASSERT_TRUE(logged_in());
        for (int press = 0; press < 2; ++press) {
            click(one<advertiseus_facebook>().position);
            click(one<likeus_facebook>().position);
        }
        // Both rewards together are worth 3, however often the buttons are pressed and in the
        // second launch too.
        EXPECT_EQ(profile().vok_points, before + 3);
        boot();
    }
    // The second launch logs in as well, but without asking the player again.
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(stored("rank", "points"), std::to_string(before + 3));
    EXPECT_THAT(device.urls, ElementsAre(config.social_page_url));

    ASSERT_TRUE(eventually([this] { return !feed_posts().empty(); }));
    // The first post has arrived; this pause gives an unwanted second one time to show up.
    std::this_thread::sleep_for(50ms);
    const std::vector<httplib::Request> posts = feed_posts();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].get_header_value("Authorization"), "Bearer " + std::string(token));
    EXPECT_THAT(posts[0].body, HasSubstr("&name=Gravewick&"));
    EXPECT_THAT(posts[0].body, Not(HasSubstr(token)));
}

}  // namespace
}  // namespace gravewick
