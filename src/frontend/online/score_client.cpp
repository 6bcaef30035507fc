/*
 * Sends the protocol's URLs and returns a handle that later picks its own answer out of the
 * replies.
 */
#include "frontend/online/score_client.h"

#include "frontend/online/score_protocol.h"

namespace gravewick {

std::optional<std::vector<std::string>> server_request::take(const http_reply& reply) {
    // A request not sent, or already answered, holds no id and so matches no reply.
    if (awaited_ != reply.request) return std::nullopt;
    awaited_.reset();
    return server_texts(reply.text);
}

server_request server_get(game& game, std::string_view table) {
    return server_request(game.ports().http.get(read_url(game.config, table)));
}

server_request server_post(game& game, std::string_view table, std::string_view name, std::string_view score) {
    game.online.nimi = name;
    game.online.nimi_time = score;
    return server_request(game.ports().http.get(post_url(game.config, table, name, score)));
}

}  // namespace gravewick
