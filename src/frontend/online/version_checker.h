#pragma once

#include "frame/game_object.h"
#include "frontend/online/score_client.h"

namespace gravewick {

/// Tells the player when the server knows of a newer version, once for each visit to the main menu.
class version_checker final : public game_object {
public:
    static constexpr kind_of<version_checker, game_object> kind{"version_checker"};

    /// Asks in the next frame.
    void check() { arm(ask, 1); }

private:
    enum slot { ask };

    void on_timer(int slot) override;
    void on_reply(const http_reply& reply) override;
    void step() override;

    server_request get_request;
    bool drawthis = false;  ///< The reply has come.
};

}  // namespace gravewick
