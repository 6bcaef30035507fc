#pragma once

#include "frame/game_object.h"
#include "frame/profile/touch_layout.h"

namespace gravewick {

/// A button at its place of the touch layout.
class layout_bound_button : public game_object {
protected:
    explicit layout_bound_button(touch_button which) : role(which) {}

    rect zone() const;
    /// On a touch device, while play runs.
    bool touched() const;

    void on_create() override;
    void end_step() override;

    touch_button role;

private:
    vec2 place_;
};

/// The grenade button and the rotten-meat button, each with its count.
class virtual_throw_grenade final : public layout_bound_button {
public:
    static constexpr kind_of<virtual_throw_grenade, layout_bound_button> kind{"virtual_throw_grenade"};
    explicit virtual_throw_grenade(touch_button which) : layout_bound_button(which) {}

private:
    void step() override;
    void draw(canvas& canvas) override;
    int stock() const;
};

/// The two gun slots and the katana. Pressing the slot in use reloads it.
class virtual_change_weapons final : public layout_bound_button {
public:
    static constexpr kind_of<virtual_change_weapons, layout_bound_button> kind{"virtual_change_weapons"};
    explicit virtual_change_weapons(touch_button which);

private:
    void step() override;
    void draw(canvas& canvas) override;
    void animate_icon(bool in_use);

    sprite_id gun_ico;
    double gunscale;  ///< Also the icon's opacity.
    double gunangle = 0;
};

class virtual_inventory final : public layout_bound_button {
public:
    static constexpr kind_of<virtual_inventory, layout_bound_button> kind{"virtual_inventory"};
    virtual_inventory();

private:
    void on_input() override;
};

}  // namespace gravewick
