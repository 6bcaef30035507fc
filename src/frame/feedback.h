#pragma once

#include "frame/game.h"

/// Sound and touch.
namespace gravewick {

/// The platform's haptic effects, named for what they are used for.
enum class haptic {
    tick = 0,
    award = 1,
    thump = 10,
    saw = 13,
    rattle = 16,
    pulse = 24,
    hum = 25,
    blast = 77,
    sniper_shot = 86,
    heavy_shot = 87,
    rocket = 92,
    swing = 94,
    light_shot = 97,
};

inline void play_sound(game& game, sound_id sound) { game.audio().play(sound); }

/// For a sound that has a place in the map. The map is small enough to be heard whole, so the place changes nothing.
inline void play_sound_at(game& game, sound_id sound, vec2 /*source*/) { play_sound(game, sound); }

inline void play_vibration(game& game, haptic effect) {
    if (game.profile.vibration && !game.on(platform_kind::console)) game.device().play_haptic(code_of(effect));
}

/// Puts the stored "sound" setting into effect. On the desktop it switches full screen instead.
void apply_sound_setting(game& game);

}  // namespace gravewick
