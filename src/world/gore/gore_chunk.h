#pragma once

#include "world/gore/gore_budget.h"

namespace gravewick {

/// A splatter and that many chunks.
void burst_into_gore(game& game, vec2 at, int chunks);

/// A piece of zombie that drips as it flies and splats where it lands.
class gore_chunk final : public counted_gore {
public:
    static constexpr kind_of<gore_chunk, counted_gore> kind{"gore_chunk"};

private:
    enum slot { between_drips };

    void on_create() override;
    void step() override;
    void on_outside_room() override { remove(); }
    void collide() override;
};

/// One that flies at the viewer.
class gore_screen final : public game_object {
public:
    static constexpr kind_of<gore_screen, game_object> kind{"gore_screen"};

private:
    void on_create() override;
    void step() override;
};

}  // namespace gravewick
