#pragma once

#include "engine/catalogue.h"

namespace gravewick {

class handgun;

/// Starts the reload plays, by request or when a magazine is empty, and moves the rounds at their end.
class reloading {
public:
    explicit reloading(handgun& hands) : hands_(hands) {}

    void reload_pressed();
    /// Also while the katana is in use: the last gun then shows in its place.
    void reload_if_empty();
    /// True when the play is to go round again, for another shell.
    bool on_play_end(engine::sprite_id ended);
    void step();

    bool reload = false;  ///< A reload is pending that blocks the trigger.

private:
    engine::sprite_id reload_sprite() const;
    bool needs_reload() const;
    void start_play();
    void break_open();
    bool load_rounds();
    void cut_short();
    void show_launcher_state();

    handgun& hands_;
};

}  // namespace gravewick
