#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "server/score_store.h"
#include "server/site.h"

/// The whole conversation with the game, free of sockets:
///
///     GET /deebee/db.php?game_id=ID&request=get-score&db_table=TABLE
///     GET /deebee/db.php?game_id=ID&request=post-score&db_table=TABLE&name=NAME&score=SCORE
///
/// A reply is a list of fields, each followed by a comma. A post is answered with its row as stored, from which the
/// game can tell what became of the name.
namespace server {

inline constexpr std::string_view request_path = "/deebee/db.php";

enum class status {
    ok = 200,
    bad_request = 400,
    not_found = 404,
    method_not_allowed = 405,
    body_too_large = 413,
    query_too_long = 414,
    server_error = 500,
};

struct response {
    status code = status::ok;
    std::string body{};
};

struct read_scores {
    std::string table;
};

struct post_score {
    std::string table;
    score_row row;
};

/// Work for the store, or a response that needs none.
using decision = std::variant<response, read_scores, post_score>;

/// What the text after the "?" asks for. A pure function that takes any bytes.
decision decide(std::string_view query, const site& about);

/// Decides and carries it out. A failing store gives a server error.
response respond(std::string_view query, const site& about, score_store& store);

}  // namespace server
