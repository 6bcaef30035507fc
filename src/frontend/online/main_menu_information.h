#pragma once

#include <string>

#include "frame/game_object.h"
#include "frame/lettering.h"
#include "frontend/online/score_client.h"

namespace gravewick {

/// The news line of the main menu. Its reply also starts the version check.
class main_menu_information final : public game_object {
public:
    static constexpr kind_of<main_menu_information, game_object> kind{"main_menu_information"};

private:
    enum slot { ask };

    void on_create() override;
    void on_timer(int slot) override;
    void on_reply(const http_reply& reply) override;
    void step() override;
    void draw(canvas& canvas) override;
    /// As wide as the view, less the margin of its place on either side.
    text_window window() const;

    server_request get_request;
    std::string shown;  ///< As the server wrote it, before it is fitted to the line.
};

}  // namespace gravewick
