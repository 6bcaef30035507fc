/*
 * Passes each result on under its request id, with the text emptied unless the status is 2xx.
 */
#include "platform/net/curl_http.h"

namespace platform {

std::vector<engine::http_reply> curl_http::take_replies() {
    std::vector<engine::http_reply> replies;
    for (http_result& result : client.take_results()) {
        replies.push_back({result.request, result.succeeded() ? std::move(result.body) : std::string()});
    }
    return replies;
}

}  // namespace platform
