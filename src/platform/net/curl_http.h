#pragma once

#include "engine/ports.h"
#include "platform/net/http_client.h"

namespace platform {

/// The game's HTTP requests. Anything but a complete 2xx reply within the limits arrives as an empty text.
class curl_http final : public engine::http_port {
public:
    explicit curl_http(http_limits limits = {}) : client(limits) {}

    engine::request_id get(const std::string& url) override { return client.send({.url = url}); }
    std::vector<engine::http_reply> take_replies() override;

    /// For runs without a clock, whose frames would outrun any server: blocks until every request so far has a reply
    /// to take. False if the time ran out first.
    bool wait_for_replies(std::chrono::milliseconds timeout) { return client.wait_until_idle(timeout); }

private:
    http_client client;
};

}  // namespace platform
