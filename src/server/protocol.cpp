/*
 * Turns the text after the "?" into a reply in two steps. The first touches no store: it decodes
 * the query, checks game, table and request in that order, and yields either a finished response
 * or a piece of work. The second hands that work to the store and turns its runtime_error into a
 * server error. News, version and score tables share one list of names, and what a table holds
 * decides whether a read needs the store and whether a post is accepted.
 */
#include "server/protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "server/fields.h"

namespace server {
namespace {

constexpr std::size_t longest_query = 2048;
constexpr std::size_t longest_score_text = 24;
/// In either direction: companions cost points, so an early death can score below zero.
constexpr double largest_score = 999'999'999;

enum class content { scores, news, version };

struct table_entry {
    std::string_view name;
    content holds;
};

constexpr std::array<table_entry, 8> tables{{
    {"VOK1", content::scores},
    {"VOK2", content::scores},
    {"VOK3", content::scores},
    {"VOK4", content::scores},
    {"vok_information", content::news},
    {"vok_information_pellox", content::news},
    {"vok_information_ostra", content::news},
    {"vok_version", content::version},
}};

using parameters = std::map<std::string, std::string>;

/// Removes and returns what stands before the first `mark`; the mark goes too.
std::string_view take_until(std::string_view& text, char mark) {
    const std::string_view head = text.substr(0, text.find(mark));
    // Without a mark the head is the whole text, and the minimum keeps the removal inside it:
    // "a=1" cut at "&" leaves nothing.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::optional<std::string> percent_decode(std::string_view text) {
    constexpr int hexadecimal = 16;
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // For a "%" at the very end this starts at the text's size, which substr allows, and the
        // empty result fails the length check. "%41" becomes "A"; "%4" is too short, and in "%4x"
        // from_chars stops before the end.
        const std::string_view digits = text.substr(at + 1, 2);
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, hexadecimal).ptr != end) return {};
        plain += static_cast<char>(byte);
        at += digits.size();
    }
    return plain;
}

/// Nothing if an escape is broken or a key comes twice.
std::optional<parameters> parse_query(std::string_view query) {
    parameters found;
    while (!query.empty()) {
        std::string_view pair = take_until(query, '&');
        // An empty pair counts as an empty key, so "a=1&&b=2" parses, but a second empty pair
        // repeats that key and fails the query.
        const auto key = percent_decode(take_until(pair, '='));
        const auto value = percent_decode(pair);
        if (!key || !value || !found.emplace(*key, *value).second) return {};
    }
    return found;
}

bool is_score(std::string_view text) {
    const char* end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", and the range comparison turns both away, since nan
    // compares false. "12abc" and "1e5" stop before the end, as the fixed format reads no
    // exponent. Empty text is an error.
    return text.size() <= longest_score_text && error == std::errc{} && stop == end && std::abs(value) <= largest_score;
}

response refuse(status code, std::string_view reason) { return {code, std::string(reason) + '\n'}; }

response list_rows(std::span<const score_row> rows) {
    // The game drops the last character of every reply, so even an empty table has one.
    if (rows.empty()) return {.body = {field_separator}};
    response list;
    for (const score_row& row : rows) list.body += row.name + field_separator + row.score + field_separator;
    return list;
}

std::string closed_prose(std::string_view text) { return prose_field(text) + field_separator; }

decision decide_read(const table_entry& table, const site& about) {
    switch (table.holds) {
        case content::news: return response{.body = closed_prose(about.news)};
        case content::version: return response{.body = closed_prose(about.latest_version) + closed_prose(about.note)};
        case content::scores: break;
    }
    return read_scores{std::string(table.name)};
}

// The parameters are not const because operator[] adds empty text for a missing key, which is how
// an absent score fails is_score. The name is looked up with contains instead, so an empty one
// passes and an absent one does not.
decision decide_post(const table_entry& table, parameters& given) {
    if (table.holds != content::scores) return refuse(status::bad_request, "this table takes no posts");
    if (!given.contains("name")) return refuse(status::bad_request, "the name is missing");
    if (!is_score(given["score"])) return refuse(status::bad_request, "the score is not a number in range");
    return post_score{std::string(table.name), {name_field(given["name"]), given["score"]}};
}

}  // namespace

decision decide(std::string_view query, const site& about) {
    if (query.size() > longest_query) return refuse(status::query_too_long, "the query is too long");
    std::optional<parameters> parsed = parse_query(query);
    if (!parsed) return refuse(status::bad_request, "the query is malformed");
    parameters& given = *parsed;

    if (given["game_id"] != about.game_id) return refuse(status::not_found, "unknown game");
    // An absent db_table reads as empty text, which matches no entry and ends as an unknown table.
    const auto* table = std::ranges::find(tables, given["db_table"], &table_entry::name);
    if (table == tables.end()) return refuse(status::not_found, "unknown table");

    if (given["request"] == "get-score") return decide_read(*table, about);
    if (given["request"] == "post-score") return decide_post(*table, given);
    return refuse(status::bad_request, "unknown request");
}

response respond(std::string_view query, const site& about, score_store& store) {
    const decision wanted = decide(query, about);
    try {
        if (const auto* read = std::get_if<read_scores>(&wanted)) return list_rows(store.top_ten(read->table));
        if (const auto* post = std::get_if<post_score>(&wanted)) {
            store.add(post->table, {&post->row, 1});
            // Reached only if add did not throw, so a client that sees its row knows it was
            // stored.
            return list_rows({&post->row, 1});
        }
    } catch (const std::runtime_error& error) {
        return refuse(status::server_error, error.what());
    }
    // Both kinds of work have returned by now, so the variant can only hold a response.
    return std::get<response>(wanted);
}

}  // namespace server
