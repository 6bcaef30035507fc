#pragma once

#include "frame/game_object.h"
#include "world/drops/shelf_life.h"

namespace gravewick {

/// Where the HUD draws the cash icon, in the view.
inline constexpr vec2 cash_icon_place{406, 38};

enum class money_kind { coin, banknote };

/// Half of a kill's reward. It lies about until an ally comes near, then flies into the HUD and pays.
class money_drop final : public game_object {
public:
    static constexpr kind_of<money_drop, game_object> kind{"money_drop"};
    explicit money_drop(money_kind form = money_kind::coin, double worth = 0);

private:
    void step() override;
    void collide() override;
    void draw(canvas& canvas) override;

    bool collector_near() const;
    void fly_to_hud();

    static constexpr int lifetime = 620;

    money_kind type;
    double amount;  ///< It pays half of this.
    bool activated = false;
    shelf_life life_{lifetime};
};

}  // namespace gravewick
