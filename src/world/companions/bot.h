#pragma once

#include <string>

#include "frame/ally_parent.h"
#include "frame/profile/outfit.h"
#include "play/figure.h"
#include "world/companions/bot_homing.h"
#include "world/companions/bot_perception.h"
#include "world/companions/bot_rescue.h"
#include "world/companions/bot_steering.h"
#include "world/companions/bot_weapon.h"
#include "world/companions/help_arrows.h"

namespace gravewick {

class fridge;
class search_player;
class zombie_parent;

/// A companion. It roams near the player, fights what it sees, helps itself to better guns, finds its way back to him
/// when it has lost him, and comes to revive him.
/// Only bites hurt it.
class bot final : public ally_parent {
public:
    static constexpr kind_of<bot, ally_parent> kind{"bot"};

    figure look() const { return {clothes, hp, scale}; }

    using game_object::game;

    bot_perception sight{*this};
    bot_steering steering{*this};
    bot_rescue rescue{*this};
    bot_homing homing{*this};
    handle<bot_weapon> mygun;
    handle<search_player> my_search_player;  ///< Out to the downed player, or to lead it back to him.

    outfit clothes;
    std::string name;

private:
    enum slot { check_stands, recover_from_bite, want_fridge };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void collide() override;
    void end_step() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;

    void take_better_gun();
    void try_fridge(fridge& machine);
    void suffer_bite(zombie_parent& biter);
    void choose_pose();
    void draw_on_its_feet(canvas& canvas);
    void bot_draw_reviving(canvas& canvas) const;
    void draw_name(canvas& canvas);
    double name_top() const;
    bool name_covers(const bot& other) const;

    help_arrows arrows_{*this};
    bool can_be_attacked = true;
    bool wanna_change = true;  ///< It may use the fridge.
    int name_lines_up = 0;     ///< Its name is raised by that many lines, above those of companions beside it.
};

}  // namespace gravewick
