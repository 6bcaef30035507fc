/*
 * Applies one stored switch, as full screen on the desktop and as master and menu volume
 * elsewhere.
 */
#include "frame/feedback.h"

#include "baked/sounds.h"
#include "frame/profile/profile.h"

namespace gravewick {

void apply_sound_setting(game& game) {
    const bool on = setting(game, "sound");
    if (game.on(platform_kind::desktop)) return game.device().set_full_screen(on);
    game.audio().set_master_volume(on ? 1 : 0);
    game.audio().set_volume(snd_menu, on ? 1 : 0);
}

}  // namespace gravewick
