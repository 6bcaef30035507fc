/*
 * Logs a user in by OAuth's device flow and then sends requests with the token gained. log_in()
 * asks for a code; pump() takes the reply, shows the code through the prompt handler and asks for
 * the token at intervals until there is a verdict or the code expires. Nothing moves on unless
 * pump() is called regularly. `now` holds the stage, and login.awaited the id of the one login
 * request under way, or 0.
 */
#include "platform/net/social_client.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/net/url.h"

namespace platform {
namespace {

using nlohmann::json;
using std::chrono::seconds;

constexpr seconds default_interval{5};
constexpr seconds slow_down_step{5};
constexpr seconds default_code_lifetime{600};
// Caps intervals and lifetimes alike, and keeps the number within what the cast to int can hold.
constexpr double longest_wait_seconds = 3600;

// Plain http will do only for this machine, since the token travels with the requests.
bool is_usable(const social_settings& settings) {
    return !settings.app_id.empty() && is_web_url(settings.base_url) &&
           (settings.base_url.starts_with("https://") || is_loopback_url(settings.base_url));
}

// A broken body gives a discarded value instead of an exception. find() on that, or on anything
// but an object, finds nothing, so the readers below fall back to their defaults.
json parse(const http_result& result) { return json::parse(result.body, nullptr, /*allow_exceptions=*/false); }

std::string text_at(const json& reply, const char* key) {
    const auto found = reply.find(key);
    return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
}

seconds seconds_at(const json& reply, const char* key, seconds otherwise) {
    const auto found = reply.find(key);
    if (found == reply.end() || !found->is_number()) return otherwise;
    // -5 becomes 0, 2.9 becomes 2 and 7200 becomes 3600.
    return seconds(static_cast<int>(std::clamp(found->get<double>(), 0.0, longest_wait_seconds)));
}

}  // namespace

// The check reads `settings`, as `service` has been moved from by then.
social_client::social_client(social_settings service, prompt_handler tell_user)
    : settings(std::move(service)),
      prompt(std::move(tell_user)),
      now(is_usable(settings) ? stage::idle : stage::unavailable) {}

// May be called early or repeatedly: the client, and its thread, is made once. log_in() calls it
// in any case.
void social_client::initialise() {
    if (now != stage::unavailable && !http) http.emplace();
}

std::string social_client::status() {
    switch (now) {
        case stage::idle: return "IDLE";
        case stage::asking_for_code:
        case stage::waiting_for_user: return "PROCESSING";
        case stage::authorised: return "AUTHORISED";
        case stage::failed: return "FAILED";
        // Both read as DENIED, but log_in() can only get out of `denied`.
        case stage::unavailable:
        case stage::denied: break;
    }
    return "DENIED";
}

void social_client::log_in(const std::vector<std::string>& permissions) {
    if (now != stage::idle && now != stage::failed && now != stage::denied) return;
    initialise();
    std::string scope;
    for (const std::string& permission : permissions) scope += (scope.empty() ? "" : " ") + permission;
    now = stage::asking_for_code;
    ask("device/code", {{"scope", scope}});
}

void social_client::graph_request(std::string_view path, std::string_view method, const parameters& values) {
    if (now != stage::authorised) return;
    http_request request{url_of(path), std::string(method), form_encode(values), token};
    // A GET carries its values in the URL, as the HTTP client sends no form with it.
    if (method == "GET" && !values.empty()) request.url += '?' + request.form;
    // The id is not kept, so pump() discards the reply.
    http->send(std::move(request));
}

void social_client::log_out() {
    if (now == stage::unavailable) return;
    token.clear();
    end_login(stage::idle);
}

void social_client::pump() {
    if (!http) return;
    for (const http_result& result : http->take_results()) {
        // Drops replies to graph requests and to a login since abandoned. Ids start at 1, so an
        // awaited 0 matches none.
        if (result.request != login.awaited) continue;
        login.awaited = 0;
        if (now == stage::asking_for_code) {
            take_code(result);
        } else {
            take_verdict(result);
        }
    }
    poll_when_due();
}

std::string social_client::url_of(std::string_view path) const {
    return settings.base_url + (settings.base_url.ends_with('/') ? "" : "/") + std::string(path);
}

void social_client::ask(std::string_view path, parameters values) {
    values.emplace_back("client_id", settings.app_id);
    login.awaited = http->send({.url = url_of(path), .method = "POST", .form = form_encode(values)});
}

void social_client::take_code(const http_result& result) {
    const json reply = parse(result);
    const login_prompt shown{text_at(reply, "user_code"), text_at(reply, "verification_uri")};
    login.device_code = text_at(reply, "device_code");
    if (!result.succeeded() || login.device_code.empty() || !is_printable_word(shown.code) || !is_web_url(shown.page)) {
        end_login(stage::failed);
        return;
    }
    // The service's interval holds unless it is shorter than shortest_poll.
    login.interval = std::max<clock::duration>(seconds_at(reply, "interval", default_interval), settings.shortest_poll);
    login.next_poll = clock::now() + login.interval;
    login.expiry = clock::now() + seconds_at(reply, "expires_in", default_code_lifetime);
    // Set before the handler runs, so that a log_out() from within it is not overwritten.
    now = stage::waiting_for_user;
    if (prompt) prompt(shown);
}

void social_client::take_verdict(const http_result& result) {
    const json reply = parse(result);
    if (std::string granted = text_at(reply, "access_token"); result.succeeded() && is_printable_word(granted)) {
        token = std::move(granted);
        end_login(stage::authorised);
        return;
    }
    const std::string error = text_at(reply, "error");
    // Lasts for the rest of this login: 5 seconds become 10, then 15 if told again.
    if (error == "slow_down") login.interval += slow_down_step;
    // A lost reply is no verdict, and the user may be halfway through typing the code.
    const bool lost = error.empty() && !result.succeeded();
    // A timeout or a 500 without an error text is asked again. A 2xx reply with neither a usable
    // token nor one of these errors ends the login.
    if (lost || error == "authorization_pending" || error == "slow_down") {
        login.next_poll = clock::now() + login.interval;
    } else {
        end_login(error == "access_denied" ? stage::denied : stage::failed);
    }
}

void social_client::poll_when_due() {
    // One question at a time: the next waits until the last is answered.
    if (now != stage::waiting_for_user || login.awaited != 0) return;
    // Checked first, so that an expired code is not sent again.
    if (clock::now() >= login.expiry) {
        end_login(stage::failed);
    } else if (clock::now() >= login.next_poll) {
        ask("device/token",
            {{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"}, {"device_code", login.device_code}});
    }
}

void social_client::end_login(stage outcome) {
    // Forgets the device code and the awaited id, but not the token, which log_out() clears
    // itself.
    login = {};
    now = outcome;
}

}  // namespace platform
