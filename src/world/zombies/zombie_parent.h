#pragma once

#include <optional>

#include "frame/ally_parent.h"
#include "world/zombies/zombie_types.h"

namespace gravewick {

enum class zombie_dir { standing, left, right };

/// What one kind of blast does to whoever is less than `reach` from it.
struct blast_toll {
    double reach;
    double damage;
};

/// Where to draw a walker so that, however tall it is scaled, its feet stay on the floor.
inline vec2 on_its_feet(const instance& walker) {
    return walker.position - vec2{0, (walker.scale.y - 1) * walker_body.bottom};
}

/// What a zombie and the tank have in common: being hit, biting, hunting, and getting about without finding paths.
/// One that is dead stays until its own next step, so every hit in the frame of its death counts a kill.
class zombie_parent : public game_object {
public:
    static constexpr kind_of<zombie_parent, game_object> kind{"zombie_parent"};

    bool is_dead() const { return at_most(hp, 0); }
    /// The damage bonus does not count against it.
    virtual bool is_boss() const = 0;
    /// Every flame hurts it twice over.
    virtual bool burns_twice() const { return false; }

    /// Applies the extra damage of a bullet that has met its head. True if that took the head off.
    virtual bool take_head_hit(const instance& shot) = 0;
    virtual void take_leg_hit() {}
    /// Slows it, once and for good.
    void freeze();

    /// It has bitten someone: it stops, and cannot bite again for a moment.
    void bite();
    /// Unless `x` is within `slack` of its own.
    void turn_toward(double x, double slack = 0);

    zombie_type type = zombie_type::civilian;
    double hp = 1;
    bool canattack = true;
    bool frozen = false;
    zombie_dir dir = zombie_dir::left;

protected:
    enum slot { bite_cooldown, wander, relocate, first_relocation, measure, choose_target, first_free_slot };

    static constexpr double neck_height = 8;

    /// Staggers it against the others from the same spot, and starts its timers.
    void rise(double full_hp, double pace);
    /// The frames until the next choice of target, or 0 to hunt the player for good.
    virtual int retarget_period() const = 0;
    ally_parent& target();

    void on_timer(int slot) override;
    void on_outside_room() override;
    void collide() override;

    void walk();
    void climb_steps(double reach);
    template <class... Blinds>
    void chase() {
        if (is_lured() || !target().is_up()) return;
        if (!line_clear_of<Blinds...>(target().position)) return search();
        if (in_view()) frames_unseen = 0;
        turn_toward(target().position.x);
    }
    bool is_lured() const;
    void turn_at_walls();
    void stand_still();
    void adjust_pace();
    void move_to_spawn_spot_near_player();

    /// A bullet there is above the neck.
    bool is_head_high(vec2 point) const { return point.y < position.y - neck_height; }

    /// The nearest thing of that kind, if it has blown less than `reach` away.
    template <class Blast>
    const Blast* blast_within(double reach) const {
        const Blast* found = nearest<Blast>();
        return found && found->xplode && distance_to(*found) < reach ? found : nullptr;
    }
    void lose_hp_to_grenade(double damage);
    void lose_hp_to_shell(double damage);
    void lose_hp_to_bait(double damage);
    void blow_apart();
    void lose_hp_to_head_hit();
    /// What its death is worth, once for the tank and on each of a zombie's two drops.
    double bounty() const;
    void settle_death();

    void draw_body(canvas& canvas) const;
    void draw_frost(canvas& canvas) const;
    void draw_health_bar(canvas& canvas, double height) const;

    double start_hp = 1;
    double speedi = 0;      ///< The pace of this frame.
    double prevspeedi = 0;  ///< Its usual pace.
    double girth = 1;       ///< The horizontal scale while it faces right.
    double dt_to_enemy = 0;
    bool died_in_xplode = false;  ///< There is nothing left of it for a corpse.

private:
    void pick_target();
    void relocate_if_lost();
    bool is_closing_in_on(const instance& hero);
    void search();
    bool is_astray() const;
    void count_blast_kill();
    void count_early_blast_kill();

    handle<ally_parent> enemy;
    int frames_unseen = 0;                    ///< Of searching, since it last faced its target on the screen.
    std::optional<double> gap_at_last_check;  ///< Between it and the player, at the last periodic relocation check.
    double approach_side = 1;
};

}  // namespace gravewick
