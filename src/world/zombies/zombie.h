#pragma once

#include <optional>

#include "world/zombies/zombie_parent.h"

namespace gravewick {

/// The enemy of the rounds. It counts itself into the round when it is made, and out again when it goes.
class zombie final : public zombie_parent {
public:
    static constexpr kind_of<zombie, zombie_parent> kind{"zombie"};
    /// Of the round's own choice, unless a type is given.
    explicit zombie(std::optional<zombie_type> wanted = std::nullopt) : wanted_(wanted) {}

    bool is_boss() const override { return type == zombie_type::doctor; }
    bool take_head_hit(const instance& shot) override;
    void take_leg_hit() override;
    /// Something has blown up: it measures its distance to the nearest blasts in the next frame.
    void notice_blast() { arm(blast_damage, 1); }

    bool headless = false;
    bool legless = false;
    bool uniikki = false;  ///< A civilian with the map's own look, who keeps his legs.

private:
    enum own_slot { bleed = first_free_slot, try_to_spit, blast_damage };

    void on_create() override;
    void on_animation_end() override;
    void on_timer(int slot) override;
    void step() override;
    void on_view_crossed(bool inside) override { visible = inside; }
    void draw(canvas& canvas) override;
    void on_destroy() override;
    int retarget_period() const override;

    void dress();
    void wear(const zombie_look& look);
    bool hits_head(const instance& shot) const;
    void jump_at_target();
    void start_spitting();
    void release_spit();
    void take_blast_damage();
    void lose_blood();
    void drop_shield();
    void leave_rewards();
    void leave_remains();

    std::optional<zombie_type> wanted_;
    const zombie_look* look_ = nullptr;
    // White means that the body's own clothes show.
    colour colori = colours::white;  ///< The shirt's.
    colour pants = colours::white;
    double leghp = 0;
    bool shield = false;
    int alarmi5 = 800;  ///< Frames of play until it checks whether it has lost the player.
};

}  // namespace gravewick
