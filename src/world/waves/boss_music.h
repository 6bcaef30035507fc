#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// Runs a boss round: fades the map's music out, brings the tank in with its own track, and brings the map's back
/// once the tank is dead. While it lives no second tank comes.
class boss_music final : public game_object {
public:
    static constexpr kind_of<boss_music, game_object> kind{"boss_music"};

    void wind_down();

private:
    enum slot { enter_tank, back_to_map_music };

    void on_create() override;
    void on_timer(int slot) override;

    sound_id map_music;
};

void schedule_first_boss(game& game);
/// The tank has died: sets the round of the next one, and lets the music return.
void end_boss_round(game& game);

}  // namespace gravewick
