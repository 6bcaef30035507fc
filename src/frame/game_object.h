/*
 * Gives actors short, typed access to the game they live in; the accessors all go through
 * `game()`.
 */
#pragma once

#include "engine/actor.h"
#include "frame/depths.h"
#include "frame/game.h"

namespace gravewick {

/// An actor that knows which game it is in.
template <class Base>
class game_actor : public actor<Base> {
protected:
    // The cast is unchecked, so the stage must be a `game`. The type is qualified because `game`
    // alone means this method here.
    gravewick::game& game() const { return static_cast<gravewick::game&>(this->stage()); }
    match_state& match() const { return game().match; }
    match_signals& signals() const { return match().signals; }
    profile_state& profile() const { return game().profile; }
    bool paused() const { return game().paused(); }
    bool on(platform_kind platform) const { return game().on(platform); }
};

using game_object = game_actor<instance>;
using game_fixture = game_actor<fixture>;

}  // namespace gravewick
