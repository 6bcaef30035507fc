#pragma once

#include "play/projectiles/thrown_object.h"

namespace gravewick {

/// A launcher shell. It blows at its first contact, and again in every frame in which its blast touches something.
class grenade2 final : public thrown_object {
public:
    static constexpr kind_of<grenade2, thrown_object> kind{"grenade2"};
    grenade2();

    static void fire(gravewick::game& game, vec2 from, double direction, bool by_player);
    /// A blast in the next frame that spares the player.
    static void blast_at(gravewick::game& game, vec2 at) { game.create<grenade2>(at).go_off_unseen(); }

private:
    void on_animation_end() override;
    void on_timer(int slot) override;
    void step() override { fly(); }
    void collide() override;
    void draw(canvas& canvas) override;
    void hurt_player_nearby();
    void throw_shrapnel();

    bool players_own_ = false;
};

}  // namespace gravewick
