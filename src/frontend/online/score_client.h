#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game.h"

/// Requests to the score server. Every reply reaches the whole room; whoever asked keeps the request to know his own.
namespace gravewick {

class server_request {
public:
    server_request() = default;
    explicit server_request(request_id sent) : awaited_(sent) {}

    bool outstanding() const { return awaited_.has_value(); }
    /// The reply's fields, if it answers this request, each cleaned of what cannot be drawn (`server_texts`). A failed
    /// request gives one empty field.
    std::optional<std::vector<std::string>> take(const http_reply& reply);

private:
    std::optional<request_id> awaited_;
};

[[nodiscard]] server_request server_get(game& game, std::string_view table);

/// Remembers the row as the player's own. The reply is that row as the server has stored it.
[[nodiscard]] server_request server_post(game& game, std::string_view table, std::string_view name,
                                         std::string_view score);

}  // namespace gravewick
