#include "frontend/online/version_checker.h"

#include "frame/dialogs/dialogs.h"
#include "frontend/online/score_protocol.h"

namespace gravewick {

void version_checker::on_timer(int /*slot*/) { get_request = server_get(game(), "vok_version"); }

void version_checker::on_reply(const http_reply& reply) {
    auto record = get_request.take(reply);
    if (!record) return;
    game().online.game_version = std::move(*record);
    drawthis = true;
}

void version_checker::step() {
    if (!drawthis || paused()) return;  // Behind another dialog the notice would be lost.
    const std::string_view newest = field(game().online.game_version, 0);
    const std::string_view note = field(game().online.game_version, 1);
    if (is_newer_version(newest, game().config.offline_version) && game().device().system() != operating_system::ios) {
        // Both the version and the note go into a line of the message.
        dialog_message(game(), "New update available! (" + fitted_words(newest, dialog_line) +
                                   ")#It is highly recommended to update Gravewick!#" +
                                   fitted_words(note, dialog_line));
    }
    remove();
}

}  // namespace gravewick
