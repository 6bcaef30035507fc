#pragma once

#include "play/projectiles/thrown_object.h"

namespace gravewick {

/// A hand grenade, whose blast goes on for as long as it plays, or a molotov, which bursts at its first contact.
class grenade final : public thrown_object {
public:
    static constexpr kind_of<grenade, thrown_object> kind{"grenade"};
    explicit grenade(bool molotov = false);

    /// A single pulse in the next frame, as of a land mine or a rocket.
    static void blast_at(gravewick::game& game, vec2 at) { game.create<grenade>(at).go_off_unseen(); }

private:
    void on_timer(int slot) override;
    void step() override;
    void collide() override;
    void draw(canvas& canvas) override;

    void blast();
    void burst_into_flames();

    bool molo;
    int xplode_alarm = 70;  ///< The fuse, in frames of play.
};

}  // namespace gravewick
