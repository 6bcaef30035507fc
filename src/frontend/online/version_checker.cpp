#include "frontend/online/version_checker.h"

#include <span>

#include "frame/dialogs/dialogs.h"
#include "frontend/online/score_protocol.h"

namespace gravewick {

void version_checker::on_timer(int /*slot*/) { get_request = server_get(game(), "vok_version"); }

void version_checker::on_reply(const http_reply& reply) {
    auto record = get_request.take(reply, std::span(&dialog_line, 1));  // Both the version and the note go into it.
    if (!record) return;
    game().online.game_version = std::move(*record);
    drawthis = true;
}

void version_checker::step() {
    if (!drawthis || paused()) return;  // Behind another dialog the notice would be lost.
    const std::string_view newest = field(game().online.game_version, 0);
    const std::string_view note = field(game().online.game_version, 1);
    if (is_newer_version(newest, game().config.offline_version) && game().device().system() != operating_system::ios) {
        dialog_message(game(), "New update available! (" + std::string(newest) +
                                   ")#It is highly recommended to update Gravewick!#" + std::string(note));
    }
    remove();
}

}  // namespace gravewick
