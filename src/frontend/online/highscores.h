#pragma once

#include <optional>
#include <string>

#include "frame/game_object.h"
#include "frame/maps.h"
#include "frontend/online/score_client.h"

namespace gravewick {

/// A map's ten best SURVIVAL scores. Over the map selection a tap closes it; over the death screen it stays, keeps
/// itself up to date and marks the player's own row.
class highscores final : public game_object {
public:
    static constexpr kind_of<highscores, game_object> kind{"highscores"};

    explicit highscores(const map_entry& map) : high_level(map) {}

    /// Enters a score into this table.
    void post(const std::string& player_name, double score);

private:
    enum slot { ask, allow_closing };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void on_reply(const http_reply& reply) override;
    void step() override;
    void draw(canvas& canvas) override;

    bool over_match() const { return current_map(game()) != nullptr; }
    bool connected() const { return game().device().network_connected(); }
    bool shows_table() const { return visible && drawthis && connected(); }

    void keep_fresh();
    void resend();
    void draw_table(canvas& canvas) const;
    void draw_prompt(canvas& canvas, colour ink, double opacity) const;

    const map_entry& high_level;
    std::string name;  ///< As it was posted.
    server_request get_request;
    server_request post_request;
    bool drawthis = false;  ///< There is a table to show.
    int updated = 0;        ///< Retries used.
    bool closable = false;
    std::optional<vec2> press_point;
    int age = 0;  ///< In frames.
};

/// Posts the score to the table of the map that is being played, and shows that table.
void highscore_send(game& game, const std::string& name, double score);

}  // namespace gravewick
