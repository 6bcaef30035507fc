/*
 * Plays queries against the score server and then reads its tables with the parser that the game
 * itself uses. The store is new for each call, so no input sees the scores of another. The tables
 * are fetched after the last query, even if nothing was posted.
 */
#include <algorithm>
#include <sstream>

#include "engine/text.h"
#include "frontend/online/score_protocol.h"
#include "fuzz/targets.h"
#include "server/fields.h"
#include "server/protocol.h"

namespace fuzz {
namespace {

/// Whatever has been posted, the game's own parser finds names and scores in their places, best first.
void check_table(const std::string& body) {
    const std::vector<std::string> fields = gravewick::reply_fields(body);
    // An empty body still parses into one empty field, so a single field means an empty table.
    if (fields.size() == 1) return require(fields.front().empty(), "an empty table holds nothing");
    require(fields.size() % 2 == 0 && fields.size() <= 20, "a table is ten pairs at most");

    std::vector<double> scores;
    // Names stand at even places, each followed by its score.
    for (std::size_t at = 0; at < fields.size(); at += 2) {
        require(engine::count_characters(fields[at]) <= server::longest_name, "a name is short");
        // Cleaning a stored name again must change nothing.
        require(server::name_field(fields[at]) == fields[at], "a name is clean");
        const std::optional<double> score = engine::parse_number(fields[at + 1]);
        require(score.has_value(), "a score is a number");
        scores.push_back(score.value_or(0));
    }
    // Equal scores may stand side by side: 300, 120, 120 passes, 120, 300 does not.
    require(std::ranges::is_sorted(scores, std::greater{}), "the best score leads");
}

}  // namespace

void request(std::string_view bytes) {
    const server::site about;
    server::score_store store(":memory:");
    std::istringstream lines{std::string(bytes)};
    for (std::string query; std::getline(lines, query);) {
        require(respond(query, about, store).code != server::status::server_error, "no query troubles the store");
    }
    for (const char* table : {"VOK1", "VOK2", "VOK3", "VOK4"}) {
        check_table(respond("game_id=" + about.game_id + "&request=get-score&db_table=" + table, about, store).body);
    }
}

}  // namespace fuzz
