#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/ports.h"
#include "platform/net/http_client.h"

namespace platform {

struct social_settings {
    /// Must be https, or on this machine: a token never crosses a network in the clear.
    std::string base_url{};
    std::string app_id{};
    /// However eager the service is to be asked whether the user has agreed.
    std::chrono::milliseconds shortest_poll = std::chrono::seconds(1);
};

/// To log in, the user opens the page on any device and types the code there.
struct login_prompt {
    std::string code{};
    std::string page{};
};

/// Logs in by device code (RFC 8628, at "device/code" and "device/token" below the base URL) and then sends
/// Graph-style requests. The token lives in this object only. Without usable settings the status stays "DENIED".
class social_client final : public engine::social_port {
public:
    using prompt_handler = std::function<void(const login_prompt&)>;

    /// `tell_user` is called from `pump`, once per login.
    social_client(social_settings service, prompt_handler tell_user);

    void initialise() override;
    /// "PROCESSING" while a login is under way.
    std::string status() override;
    void log_in(const std::vector<std::string>& permissions) override;
    void graph_request(std::string_view path, std::string_view method, const parameters& values) override;
    void log_out() override;

    /// Moves a login along. Call it every frame; it never waits.
    void pump();
    bool logging_in() const { return now == stage::asking_for_code || now == stage::waiting_for_user; }

private:
    using clock = std::chrono::steady_clock;
    enum class stage { unavailable, idle, asking_for_code, waiting_for_user, authorised, failed, denied };

    struct device_login {
        engine::request_id awaited = 0;  ///< Other replies are to abandoned logins, or to Graph requests.
        std::string device_code{};
        clock::duration interval{};
        clock::time_point next_poll{};
        clock::time_point expiry{};
    };

    std::string url_of(std::string_view path) const;
    void ask(std::string_view path, parameters values);
    void take_code(const http_result& result);
    void take_verdict(const http_result& result);
    void poll_when_due();
    void end_login(stage outcome);

    social_settings settings;
    prompt_handler prompt;
    stage now;
    device_login login;
    std::string token;
    std::optional<http_client> http;  ///< Most runs never need it.
};

}  // namespace platform
