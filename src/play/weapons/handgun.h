#pragma once

#include "frame/game_object.h"
#include "play/physics.h"
#include "play/weapons/ammunition.h"
#include "play/weapons/firing.h"
#include "play/weapons/melee.h"
#include "play/weapons/reloading.h"
#include "play/weapons/throwing.h"
#include "play/weapons/weapon_table.h"

namespace gravewick {

class player;

enum class weapon_slot { first = 1, second = 2, melee = 3 };

/// The weapon handler: the player's arms and whatever they hold. Its angle is the aim, and its animation is the
/// weapon's clock: a shot, a reload, a swing and a throw are each one play of a sprite, completed at the play's end.
class handgun final : public game_object {
public:
    static constexpr kind_of<handgun, game_object> kind{"handgun"};

    /// Ignored while a play is running past its first frame, and for an empty slot.
    void change_weapon_slot(weapon_slot slot);
    void take_katana();
    /// Puts a gun from a wall or the fridge into the hand: into the slot that already holds it, else into an empty or
    /// idle second slot, else in place of the gun in use.
    void receive(weapon_id id);
    /// The same, with a full magazine and that reserve.
    void receive_loaded(weapon_id id, int reserve);
    /// Puts it into the gun slot in use, ready to fire.
    void replace_held_gun(gun replacement);
    /// The gun in hand, and in its slot, takes its upgraded form without a pause in what it is doing.
    void upgrade_held_gun();
    bool carries(weapon_id id) const { return slot1.id == id || slot2.id == id; }

    /// Fills every reserve and resets the grenades.
    void max_ammo();
    int cur_w_bul() const { return ammo.bul(weapon.id); }
    int cur_w_clip() const { return ammo.clip(weapon.id); }
    bool uses_ammo() const { return !katana_in_use() && weapon.id != weapon_id::chainsaw; }
    bool noammo() const { return uses_ammo() && cur_w_bul() == 0 && cur_w_clip() == 0; }

    const weapon_row& row() const { return row_of(weapon.id); }
    bool katana_in_use() const { return usedslot == weapon_slot::melee; }
    bool facing_right() const { return scale.y > 0; }

    bool playing() const { return frame_speed != 0; }
    void play(sprite_id shown, double speed) {
        sprite = shown;
        frame_speed = speed;
    }
    void stop();
    /// Shows the gun in hand at rest.
    void show_gun();
    /// What is seen of the play: one hand for each of two pistols, and a bottle when that is what he throws.
    sprite_id picture() const;
    bool holds_two_pistols() const;

    using game_object::game;
    player& owner() const;

    gun weapon;  ///< In hand; while the katana is, the gun that was used last.
    gun slot1;
    gun slot2;
    weapon_slot usedslot = weapon_slot::first;
    bool canshoot = true;  ///< The last shot's play has ended.

    ammunition ammo;
    firing trigger{*this};
    reloading reloads{*this};
    melee blades{*this};
    throwing throws{*this};

private:
    enum slot { automatic_reload };

    void on_create() override;
    void on_animation_end() override;
    void on_timer(int slot) override;
    void on_input() override;
    void step() override;
    void collide() override;
    void end_step() override;
    void draw(canvas& canvas) override { canvas.sprite(picture(), frame, position, style()); }

    gun& held_slot() { return usedslot == weapon_slot::second ? slot2 : slot1; }
    void take_gun_from(weapon_slot slot);
    void read_gamepad();
    void limit_heavy_aim();
    bool trigger_held() const;

    weapon_slot last_slot = weapon_slot::first;  ///< Where the gamepad returns to from the katana.
    bool shooty = false;                         ///< The trigger is held, and nothing forbids firing.
    pause_memory play_speed_;
};

}  // namespace gravewick
