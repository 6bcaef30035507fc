#pragma once

#include <vector>

#include "frame/game_object.h"
#include "play/physics.h"
#include "play/projectiles/bullet_form.h"
#include "play/weapons/weapon_id.h"

namespace gravewick {

class zombie_parent;

enum class shooter_kind { none = 0, player = 1, turret = 3, companion = 5 };

/// The projectile of every gun. It looks along the whole of each frame's flight, so it skips nothing, and it meets
/// each zombie once.
class bullet final : public game_object {
public:
    static constexpr kind_of<bullet, game_object> kind{"bullet"};
    static constexpr int pellets_per_shot = 3;

    static bullet& fire(gravewick::game& game, vec2 from, double direction, shooter_kind shooter);
    /// Along the player's aim, with the spread of his rank and mode.
    static bullet& fire_for_player(gravewick::game& game, vec2 from);
    void scatter_as_pellet();

    shooter_kind shooter = shooter_kind::none;
    bullet_form form = bullet_form::plain;
    double damage = 0;  ///< Of a companion's. The player's take theirs from the weapon in his hand when they land.
    int own_hp = 1;     ///< The zombies that a player's bullet meets before it ends.
    int bounce_hp = 1;  ///< The walls that it meets before it ends.
    bool legdamage = false;

private:
    enum slot { count_shot, show };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;
    void collide() override;
    void end_step() override;
    void draw(canvas& canvas) override;
    void on_destroy() override;

    /// A GiGaGirlGannon bolt is an ordinary bullet until it is first seen.
    bool glows() const { return form == bullet_form::alien && visible; }
    void hit_wall(vec2 stride);
    double ricochet_direction() const;
    void hit(zombie_parent& victim);
    void hit_for_player(zombie_parent& victim);
    void apply_form(zombie_parent& victim);
    void apply_weapon(zombie_parent& victim, gun weapon);
    void count_giga_kill();

    pause_memory flight_speed_;
    std::vector<int> met_;  ///< The ids of the zombies that it has been through.
};

}  // namespace gravewick
