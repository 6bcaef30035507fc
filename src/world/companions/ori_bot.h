#pragma once

#include "frame/ally_parent.h"
#include "frame/profile/outfit.h"
#include "world/companions/ori_bot_steering.h"
#include "world/companions/ori_bot_weapon.h"

namespace gravewick {

class fridge;

/// The older kind of companion, which only a map can bring into a match. It finds no paths, spends the player's money,
/// and shrugs off bites: nothing but a right click brings it down.
class ori_bot final : public ally_parent {
public:
    static constexpr kind_of<ori_bot, ally_parent> kind{"ori_bot"};
    static constexpr int countdown_seconds = 30;

    using game_object::game;
    using game_object::line_clear_of;
    using game_object::meets;

    ori_bot_steering steering{*this};
    handle<ori_bot_weapon> myhand;
    bool dying = false;
    int time = countdown_seconds;  ///< Until it leaves the match, while it is down.

private:
    enum slot { count_down, measure, wander, want_fridge, check_stands, check_stuck, pick_enemy };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void collide() override;
    void end_step() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;

    void buy_better_gun();
    void try_fridge(fridge& machine);
    void go_down();
    void count_second();
    void choose_pose();
    void lie_downed(canvas& canvas);
    void stand_up();

    outfit clothes_;
    handle<zombie_parent> enemy;
    bool want_to_buy = true;  ///< It may use the fridge.
    double reva = 0;          ///< Its revive's progress, from 0 to 100.
};

}  // namespace gravewick
