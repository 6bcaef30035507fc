/*
 * Sends real HTTP requests to a loopback server whose answer depends on the path: an echo of the
 * path, an error, a redirect, a huge body or no answer for a while. Each request id is matched
 * with the text that came back, and a failure shows as an empty text. The flags shared with the
 * server's threads tell a test when a request hangs and let that request go.
 */
#include "platform/net/curl_http.h"

#include <atomic>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "platform_net/stand_in.h"

namespace {

using namespace std::chrono_literals;
using texts = std::map<engine::request_id, std::string>;

class curl_http : public testing::Test {
protected:
    // Runs before the members are destroyed, so a handler stuck on "/hang" returns at once.
    // Otherwise stopping `web` would wait out the handler's five seconds.
    ~curl_http() override { released = true; }

    static texts all_replies(platform::curl_http& http) {
        EXPECT_TRUE(http.wait_for_replies(5s));
        texts found;
        // `second` is false if an id turns up twice, so a duplicate reply fails here instead of
        // vanishing in the map.
        for (const auto& reply : http.take_replies()) EXPECT_TRUE(found.emplace(reply.request, reply.text).second);
        return found;
    }

    std::atomic<bool> hanging = false;
    std::atomic<bool> released = false;
    stand_in web{[this](const httplib::Request& request, httplib::Response& reply) {
        reply.body = request.path;
        if (request.path == "/broken") reply.status = 500;
        if (request.path == "/moved") reply.set_redirect("/elsewhere");
        if (request.path == "/noise") reply.body.assign(8'000'000, '\xA7');
        if (request.path == "/hang") {
            hanging = true;
            eventually([this] { return released.load(); });
        }
    }};
};

TEST_F(curl_http, every_request_gets_its_own_reply_and_every_failure_an_empty_one) {
    // The temporary server is gone at the end of this statement, which leaves a URL where nothing
    // listens.
    const std::string absent = stand_in([](const auto&, auto&) {}).url;
    platform::curl_http http;
    texts expected;
    for (const char* path : {"/a", "/b"}) expected[http.get(web.url + path)] = path;
    for (const std::string& url : {absent, web.url + "/broken", web.url + "/moved", web.url + "/noise",
                                   std::string("file://" __FILE__), web.url + "/a\r\nX: y", std::string()}) {
        expected[http.get(url)] = "";
    }
    EXPECT_EQ(all_replies(http), expected);
    EXPECT_FALSE(expected.contains(0));
    EXPECT_TRUE(http.take_replies().empty());
}

TEST_F(curl_http, a_hanging_server_times_out) {
    // Far shorter than the five seconds the handler holds on, so the empty reply comes from the
    // client giving up.
    platform::curl_http http({.timeout = 100ms});
    const auto request = http.get(web.url + "/hang");
    EXPECT_EQ(all_replies(http), (texts{{request, ""}}));
}

TEST_F(curl_http, a_hanging_server_holds_up_no_frame_no_other_request_and_no_exit) {
    const auto before = std::chrono::steady_clock::now();
    {
        platform::curl_http http;
        http.get(web.url + "/hang");
        // Without this wait the next two checks could pass before the request had even reached the
        // server.
        ASSERT_TRUE(eventually([this] { return hanging.load(); }));
        EXPECT_TRUE(http.take_replies().empty());
        EXPECT_FALSE(http.wait_for_replies(10ms));
        http.get(web.url + "/a");
        EXPECT_TRUE(eventually([&] { return !http.take_replies().empty(); }));
    }
    // Read after the block so that the client's destructor counts too; waiting for the hanging
    // request there could take five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
}

TEST_F(curl_http, loopback_requests_go_through_no_proxy) {
    const stand_in proxy([](const auto&, httplib::Response& reply) { reply.body = "proxied"; });
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    ::setenv("http_proxy", proxy.url.c_str(), 1);
    // Created once the proxy is set and the exemptions are cleared, as an inherited `no_proxy`
    // could make the test pass by itself.
    platform::curl_http http;
    const auto request = http.get(web.url + "/a");
    EXPECT_EQ(all_replies(http), (texts{{request, "/a"}}));
    ::unsetenv("http_proxy");
}

}  // namespace
