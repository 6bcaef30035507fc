/*
 * Checks what the game makes of one byte string when the score server sends it as its answer. The
 * text functions are tried first, field by field, for clean content and for how it is drawn. Then
 * a headless game is wired to a server that repeats the bytes, and is led through the menu, the
 * highscore table and the sending of a score.
 */
#include <utility>

#include "engine/text.h"
#include "frame/dialogs/dialogs.h"
#include "frame/maps.h"
#include "frontend/menus/menu_rules.h"
#include "frontend/online/highscores.h"
#include "frontend/online/score_protocol.h"
#include "fuzz/targets.h"
#include "soak/invariants.h"

namespace fuzz {
namespace {

using namespace gravewick;

// Frames that the game is given to collect a reply and use it.
constexpr int frames_for_an_answer = 9;

// Answers at once but delivers later: a reply waits in the queue until the game collects it.
class parrot_server final : public http_port {
public:
    explicit parrot_server(std::string_view text) : text_(text) {}

    request_id get(const std::string& /*url*/) override {
        // The id is raised first, so the first request gets 1, both in its queued reply and as the
        // result.
        replies_.push_back({++requests_, text_});
        return requests_;
    }
    // Emptying the queue makes sure that a reply is handed out once.
    std::vector<http_reply> take_replies() override { return std::exchange(replies_, {}); }

private:
    std::string text_;
    request_id requests_ = 0;
    std::vector<http_reply> replies_;
};

void check_fields(std::string_view bytes) {
    const std::vector<std::string> fields = reply_fields(std::string(bytes));
    // Even an empty reply has to give one field, so callers can count on a first.
    require(!fields.empty(), "a reply has a field");
    for (const std::string& each : fields) require(!is_newer_version(each, each), "no version is newer than itself");

    const auto breaks_the_line = [](char32_t letter) {
        return letter < U' ' || letter == U'\x85' || letter == U'\u2028' || letter == U'\u2029';
    };
    const auto is_digit = [](char32_t letter) { return letter >= U'0' && letter <= U'9'; };
    for (const std::string& each : server_texts(std::string(bytes))) {
        const std::u32string letters = engine::decode_utf8(each);
        require(std::ranges::none_of(letters, breaks_the_line), "a field is one line");
        require(engine::encode_utf8(letters) == each, "a field is well-formed text");
        // Cleaning twice must equal cleaning once.
        require(server_text(each) == each, "a field keeps nothing that cleaning would take out");

        // Drawn, it is the start of the field, one line that fits its window, and cut nowhere inside a number.
        std::u32string shown = engine::decode_utf8(fitted_words(each, dialog_line));
        // '#' would break the line when drawn.
        require(std::ranges::none_of(shown, [](char32_t letter) { return letter == U'#'; }),
                "a field is drawn as one line");
        require(shown.size() <= 100, "a field fits its window");
        const bool cut = shown.size() < letters.size();
        if (cut) {
            // The ellipsis is taken off again, so that what remains can be compared with the start
            // of the field.
            require(!shown.empty() && shown.back() == U'\u2026', "a cut shows");
            shown.pop_back();
        }
        const std::u32string_view start = std::u32string_view(letters).substr(0, shown.size());
        // The field's start goes through `verbatim` first, because the shown words may not hold a
        // raw '#'.
        require(engine::verbatim(engine::encode_utf8(start)) == engine::encode_utf8(shown),
                "a field is drawn as it is");
        // "score 12345" may be shown as "score …" but not as "score 12…", where 2 and 3 are digits
        // on both sides of the cut. The index is in range because a cut text is shorter than the
        // field.
        require(!cut || shown.empty() || !is_digit(shown.back()) || !is_digit(letters[shown.size()]),
                "no number is cut");
    }
}

}  // namespace

void reply(std::string_view bytes) {
    check_fields(bytes);

    // Declared before the rig, which keeps a pointer to it, and therefore destroyed after it.
    parrot_server server(bytes);
    drive::headless_game rig;
    rig.http = &server;
    rig.device.connected = true;
    rig.launch();
    rig.enter(room_main_menu);
    soak::run_checked(rig, 2 * frames_for_an_answer);
    // Without this the target would also pass if the game never asked the server.
    require(!rig.game().online.game_info.empty() && !rig.game().online.game_version.empty(), "the menu has asked");

    rig.enter(room_select_map);
    soak::run_checked(rig);
    show_highscores(rig.game());
    soak::run_checked(rig, frames_for_an_answer);
    require(!rig.game().online.leaderboard.empty(), "the table has been asked for");

    rig.start_match(map_city, game_mode::survival, 0);
    highscore_send(rig.game(), "Ada", 120);
    soak::run_checked(rig, frames_for_an_answer);
}

}  // namespace fuzz
