/*
 * The life of things thrown from a gun. `eject` launches and counts them, the timer starts the
 * fade, and `step` tumbles them until they have faded away.
 */
#include "play/effects/shell.h"

#include "baked/effects.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "play/effects/fading.h"
#include "play/physics.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double eject_speed = 8;
constexpr double earliest_fade = 5;
constexpr double latest_fade = 35;
constexpr double fade_step = 0.1;
constexpr int most_casings = 16;
constexpr double quietest_bounce = 1.5;

}  // namespace

void ejected_case::eject(int most) {
    sprite = spr_shell;
    frame = code_of(look_);
    launch(somewhere_up(), eject_speed);
    // The count goes up before either test, even for one that is removed here, to match the
    // decrement in `on_destroy`. With a limit of 16 the 17th is removed.
    if (++match().ammo_stuff > most || !in_view()) remove();
}

void ejected_case::clink() { play_sound(game(), look_ == casing::cartridge ? snd_casing : snd_shell); }

void ejected_case::step() {
    tumble();
    if (alphing) fade_out(*this, fade_step);
}

void shell::on_create() {
    arm(start_fading, random().real(earliest_fade, latest_fade));
    // A limit of 0 removes every casing at once.
    eject(match().performance ? most_casings : 0);
}

void shell::collide() {
    on_contact<obstacle>([this](obstacle&) {
        // Slower bounces are silent.
        if (speed() > quietest_bounce) clink();
        rebound(*this);
    });
}

}  // namespace gravewick
