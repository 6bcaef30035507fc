#pragma once

#include "engine/paths.h"
#include "frame/game_object.h"

namespace gravewick {

class bot;

/// Why a scout was sent, which is what ends it.
enum class errand {
    rescue,  ///< To the downed player: done once he is being revived or stands again.
    follow,  ///< Back to the player, with a companion that has lost its way: done once it is near him or busy.
};

/// The unseen scout that leads one companion to the player. It runs along a route on the match's path grid, turns
/// back when its companion lags, and plans anew from wherever the companion has got to.
class search_player final : public game_object {
public:
    static constexpr kind_of<search_player, game_object> kind{"search_player"};
    search_player(bot& companion, errand why) : goto_(companion), why_(why) {}

    errand why() const { return why_; }

    bool has_route() const { return path.following(); }
    /// How far one at `point` has still to go to the player: along the route, or straight to him without one.
    double way_left(vec2 point) const;
    bool heads_straight_up() const;
    bool heads_upward() const;
    /// Without a route it is the companion who leads; the scout tries again when that has stopped.
    void tag_along();

private:
    enum slot { plan_again, check_route };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void move() override;
    void collide() override;
    void draw(canvas& canvas) override;

    /// The route is followed from where the scout stands. An earlier one is kept if there is none.
    bool plan_from(vec2 point);
    void review_route();
    bool route_is_stale() const;
    bool errand_done() const;

    handle<bot> goto_;  ///< Its companion.
    errand why_;
    path_follower path;
    bool regenerate = false;  ///< A new plan is due.
};

}  // namespace gravewick
