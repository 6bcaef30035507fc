/*
 * Drives the login by device code, and the posts that follow it, against a loopback service that
 * plays back a script. Each request takes the next canned answer and is recorded, so a test can
 * check both the final status and what was sent. The server's threads fill the record while the
 * test thread calls `pump` until the login leaves "PROCESSING".
 */
#include "platform/net/social_client.h"

#include <deque>
#include <mutex>

#include <gtest/gtest.h>

#include "platform_net/stand_in.h"

namespace {

using namespace std::chrono_literals;

struct canned {
    int status;
    std::string body;
};

// The seconds go into the JSON as a bare number, so "0" makes a code that has expired on arrival.
// The ampersand in "d&1" would split the form field in two if it were sent unescaped.
canned code_lasting(const std::string& seconds) {
    return {200, R"({"device_code":"d&1","user_code":"WXYZ","verification_uri":"https://example.com/device",)"
                 R"("interval":0,"expires_in":)" +
                     seconds + "}"};
}
const canned code = code_lasting("60");
const canned pending{400, R"({"error":"authorization_pending"})"};
const canned granted{200, R"({"access_token":"s3cret"})"};

class social_client : public testing::Test {
protected:
    /// The status in which a login ends when the service gives these answers in turn.
    std::string log_in_against(std::deque<canned> answers) {
        {
            const std::scoped_lock lock(turn);
            // Replaces whatever an earlier login left unused, so each login starts with its own
            // first answer.
            script = std::move(answers);
        }
        client.log_in({"publish_stream"});
        EXPECT_EQ(client.status(), "PROCESSING");
        // The result can be ignored: after a timeout the status is still "PROCESSING", which no
        // caller expects.
        eventually([this] {
            client.pump();
            return client.status() != "PROCESSING";
        });
        return client.status();
    }

    std::vector<httplib::Request> requests() {
        // Copies under the lock, since a server thread may be appending at the same moment.
        const std::scoped_lock lock(turn);
        return heard;
    }

    // Guards `script` and `heard`. All three stand before `service` so that they outlive its
    // handlers.
    std::mutex turn;
    std::deque<canned> script;
    std::vector<httplib::Request> heard;
    stand_in service{[this](const httplib::Request& request, httplib::Response& reply) {
        const std::scoped_lock lock(turn);
        heard.push_back(request);
        // With the script used up, the request is still recorded and gets an empty success, as the
        // posts do.
        if (script.empty()) return;
        reply.status = script.front().status;
        reply.body = script.front().body;
        script.pop_front();
    }};
    // Declared before `client`, whose callback writes here, so it is destroyed after it.
    std::vector<std::string> prompts;
    platform::social_client client{{service.url, "app7", 1ms}, [this](const platform::login_prompt& prompt) {
                                       prompts.push_back(prompt.code + " at " + prompt.page);
                                   }};
};

TEST_F(social_client, logs_in_by_code_and_posts_with_the_token_in_a_header_only) {
    client.initialise();
    EXPECT_EQ(client.status(), "IDLE");
    // Four answers mean four requests: one for the code and three polls. Neither the pending
    // answer nor the 502 with a body that isn't JSON ends the login.
    ASSERT_EQ(log_in_against({code, pending, {502, "<html>"}, granted}), "AUTHORISED");
    EXPECT_EQ(prompts, std::vector<std::string>{"WXYZ at https://example.com/device"});

    client.graph_request("me/feed", "POST", {{"message", "Woah, a&b=ö!"}, {"name", "Gravewick"}});
    ASSERT_TRUE(eventually([this] { return requests().size() == 5; }));
    const auto seen = requests();
    EXPECT_EQ(seen[0].body, "scope=publish_stream&client_id=app7");
    EXPECT_EQ(seen[3].get_param_value("device_code"), "d&1");
    EXPECT_EQ(seen[4].method + ' ' + seen[4].target, "POST /me/feed");
    // Spaces become %20 rather than a plus sign, and ö becomes its two UTF-8 bytes, C3 and B6.
    EXPECT_EQ(seen[4].body, "message=Woah%2C%20a%26b%3D%C3%B6%21&name=Gravewick");
    EXPECT_EQ(seen[4].get_header_value("Authorization"), "Bearer s3cret");

    client.log_out();
    EXPECT_EQ(client.status(), "IDLE");
    client.graph_request("me/feed", "POST", {});
    EXPECT_EQ(log_in_against({code, granted}), "AUTHORISED");
    // Five requests before the logout and two for the new login make seven, so the post made while
    // logged out was never sent.
    EXPECT_EQ(requests().size(), 7U);
}

TEST_F(social_client, a_login_that_goes_wrong_ends_and_can_be_tried_again) {
    // All cases run on one client, so each also shows that the failure before it did not block a
    // new login. The expired code fails although a token is waiting in the script, and the 500
    // fails although its body is a valid code. In the last case the JSON escapes decode to a real
    // line break, which would end the header carrying the token.
    const std::pair<std::deque<canned>, std::string> cases[] = {
        {{code, pending, {400, R"({"error":"access_denied"})"}}, "DENIED"},
        {{code, {400, R"({"error":"expired_token"})"}}, "FAILED"},
        {{code_lasting("0"), granted}, "FAILED"},
        {{{500, code.body}}, "FAILED"},
        {{{200, std::string(60'000, '[')}}, "FAILED"},
        {{{200, R"({"device_code":"d","user_code":"A","verification_uri":"file:///x"})"}}, "FAILED"},
        {{code, {200, R"({"access_token":7})"}}, "FAILED"},
        {{code, {200, R"({"access_token":"a\r\nX: y"})"}}, "FAILED"},
    };
    for (const auto& [answers, outcome] : cases) EXPECT_EQ(log_in_against(answers), outcome);
}

TEST_F(social_client, logging_out_abandons_a_login_under_way) {
    // Needs no lock, as no request has been sent yet.
    script = {code, granted};
    client.log_in({});
    client.log_out();
    ASSERT_TRUE(eventually([this] { return requests().size() == 1; }));
    // Gives the answer time to arrive, so that `pump` has a late reply to discard.
    std::this_thread::sleep_for(20ms);
    client.pump();
    EXPECT_EQ(client.status(), "IDLE");
    EXPECT_TRUE(prompts.empty());
}

TEST_F(social_client, is_denied_without_a_service_that_is_safe_to_use) {
    // No settings at all, no app id, and a URL whose host is example.invalid, since the part
    // before the @ is a user name.
    for (const platform::social_settings& settings :
         {platform::social_settings{}, {service.url, ""}, {"http://127.0.0.1@example.invalid", "app7"}}) {
        platform::social_client unusable(settings, {});
        unusable.initialise();
        ASSERT_EQ(unusable.status(), "DENIED");
        unusable.log_out();
        unusable.log_in({});
        unusable.graph_request("me/feed", "POST", {});
        unusable.pump();
        // Even `log_out`, which leads back to "IDLE" elsewhere, leaves this status alone.
        EXPECT_EQ(unusable.status(), "DENIED");
    }
}

}  // namespace
