#pragma once

#include "frame/game_object.h"
#include "world/match/hud.h"

namespace gravewick {

/// The controller of a match: sets it up, keeps its books, opens the pause menu and draws the HUD. The rest of the
/// match talks to it through `match_signals`.
class level_counter final : public game_object {
public:
    static constexpr kind_of<level_counter, game_object> kind{"level_counter"};

private:
    enum slot { bonus_tick, clock_tick };
    static constexpr vec2 place_in_view{16, 16};

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void end_step() override { position = on_screen(place_in_view); }
    void draw(canvas& canvas) override { hud_.draw(game(), canvas); }

    void read_settings();
    void build_path_grid();
    void start_music();
    void pay_milestone();
    void rank_up();
    void run_pause_menu();

    hud hud_;
    int got_points = 0;  ///< The last round whose milestone has been paid.
};

}  // namespace gravewick
