#pragma once

#include <optional>
#include <span>
#include <vector>

#include "frame/game.h"

namespace gravewick {
class door;
class jumper;
}  // namespace gravewick

namespace drive {

/// A step, a drop or a jump, as the way to steer in each of its frames. It ends with the feet on a floor.
struct manoeuvre {
    int way = 0;
    bool jump = false;
    int from = 0;
    int until = 0;
    int afterwards = 0;  ///< The way to steer for the rest of a fall.

    int way_at(int frame) const { return frame < from ? 0 : frame < until ? way : afterwards; }
};

/// All that the autoplayer can do with his feet.
std::span<const manoeuvre> manoeuvres();

struct body_state {
    engine::vec2 position{};
    double vspeed = 0;
};

struct landing {
    engine::vec2 position{};
    int frames = 0;
    gravewick::door* through = nullptr;  ///< The closed door that was in the way.
};

/// Tells where the player's rules of motion would take him, were every door open and the lift away.
class foresight {
public:
    /// Which pads launch him: those that are on now, or none. The `paid` one does in either case.
    enum class pads { as_they_are, off };
    foresight(gravewick::game& game, pads others, const gravewick::jumper* paid = nullptr);

    body_state next_frame(body_state body, int way, bool jump) const;
    /// Nothing if he would not come to stand soon.
    std::optional<landing> outcome(body_state body, const manoeuvre& move) const;
    bool can_stand_at(engine::vec2 position) const;
    bool stands(const body_state& body) const { return body.vspeed == 0 && !free_at(body.position, {0, 1}); }

private:
    const engine::fixture* wall_at(engine::vec2 position) const;
    bool free_at(engine::vec2 position, engine::vec2 offset = {}) const { return !wall_at(position + offset); }
    double walked(engine::vec2 from, int way) const;
    const gravewick::jumper* launcher_at(engine::vec2 position) const;

    gravewick::game& game_;
    double pace_;
    std::vector<const gravewick::jumper*> launchers_;
};

}  // namespace drive
