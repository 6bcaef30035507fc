#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace platform {

struct http_limits {
    std::chrono::milliseconds timeout = std::chrono::seconds(10);  ///< For a whole request.
    std::size_t largest_reply = 65536;                             ///< In bytes; a longer one fails.
};

struct http_request {
    std::string url{};
    std::string method = "GET";
    std::string form{};          ///< An encoded form, sent as the body of anything but a GET.
    std::string bearer_token{};  ///< Travels in a header, never in the URL.
};

struct http_result {
    engine::request_id request = 0;
    long status = 0;  ///< 0 when no complete reply came.
    std::string body{};

    bool succeeded() const { return status / 100 == 2; }
};

/// Requests over http and https, with certificates verified and no redirects followed. They run on a thread of the
/// client's own, because even a non-blocking TLS handshake computes for longer than a frame can spare.
class http_client {
public:
    explicit http_client(http_limits limits = {});
    /// Drops what is under way, without waiting.
    ~http_client();

    engine::request_id send(http_request request);
    /// Every request gets exactly one result.
    std::vector<http_result> take_results();
    /// Blocks until every request so far has its result; false if the time ran out first.
    bool wait_until_idle(std::chrono::milliseconds timeout);

private:
    class worker;
    std::unique_ptr<worker> background;
};

}  // namespace platform
