#pragma once

#include <optional>

#include "drive/headless/autoplay/intent.h"
#include "drive/headless/autoplay/route_map.h"

namespace drive {

/// Takes the player to a goal: over stairs and gaps, and by the doors, pads and rides that he may pay for.
class navigator {
public:
    explicit navigator(gravewick::game& game) : game_(&game), map_(game) {}

    const route_map& map() const { return map_; }
    /// Where he stands; nothing while he is off the floor.
    std::optional<int> here();

    void head_for(const engine::rect& goal, const allowance& may);
    /// This frame's part of the way. Nothing if there is no way.
    std::optional<intent> steer();
    /// A jump is better finished than given up.
    bool in_mid_air() const;

private:
    struct choice {
        manoeuvre move{};
        landing end{};
        bool buys_pad = false;
        double length = route_map::unreachable;  ///< Of the whole way.
    };
    struct undertaking {
        manoeuvre move;
        int frames;
        engine::handle<gravewick::door> through;
        int frame = 0;
        engine::vec2 expected{};
    };

    body_state body() const;
    double distance_from(std::optional<int> place) const;
    bool wants_lift() const;
    intent ride_lift() const;
    intent close_in() const;
    choice best_choice() const;
    intent carry_on();

    gravewick::game* game_;
    route_map map_;
    engine::rect goal_;
    allowance may_;
    route_map::distances to_goal_;
    std::optional<undertaking> under_way_;
    bool closing_in_ = false;  ///< He last stood beside the goal.
};

}  // namespace drive
