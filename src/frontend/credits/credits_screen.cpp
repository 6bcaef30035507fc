/*
 * Rolls a logo and one long text up the screen, both placed by `position`, which `draw` moves on
 * after using it. Once a short timer has run out, a press stops the audio and opens the main menu.
 */
#include "frontend/credits/credits_screen.h"

#include "baked/credits.h"
#include "baked/fonts.h"
#include "baked/rooms.h"
#include "frame/lettering.h"

namespace gravewick {
namespace {

constexpr vec2 first_place{10, view_size.y - 75};
constexpr int leave_delay = 10;
constexpr double text_scale = 1.25;
// The text is drawn 3 above `position`, and its shadow is offset by the opposite, 0, 3, so the
// shadow lands on `position` itself.
constexpr vec2 lift{0, -3};

// `#` ends a line, and `##` leaves an empty one after it. The pieces join into a single string, so
// a piece without a `#` at its end or at the start of the next would run on in the same line. The
// eight at the top push the first words down from the logo's place.
constexpr std::string_view credits =
    "########"
    "GRAVEWICK#"
    "a game by Hollowbeam##"
    "First dug up in 2011###"
    "MADE BY:#"
    "      Hollowbeam#"
    "      in C++, with SDL, libcurl and SQLite##"
    "CODING#"
    "      Hollowbeam, on SDL2 with SDL_image, SDL_ttf and#"
    "      SDL_mixer, libcurl, cpp-httplib, SQLite, nlohmann/json,#"
    "      CLI11 and {fmt}, tested with GoogleTest#"
    "GRAPHICS#"
    "      Hollowbeam, drawn with librsvg and cairo#"
    "LEVEL DESIGN#"
    "      Hollowbeam, laid out for Tiled#"
    "MUSIC#"
    "      Hollowbeam, written in ABC, turned into MIDI by#"
    "      abcMIDI, played by FluidSynth on the FluidR3 sounds#"
    "      and packed by the Ogg Vorbis tools#"
    "SOUND EFFECTS#"
    "      Hollowbeam, synthesised with SoX, free of royalties#"
    "PUBLISHING#"
    "      Hollowbeam###"
    "HUGE THANKS TO:#"
    "      the makers of the free software named above#"
    "      the designers of Roboto Condensed, Reggae One#"
    "      and WenQuanYi Micro Hei#"
    "      everyone who died in round 3 and tried again##"
    "Thank you for playing!"
    "######################"
    "That was it. You can go now."
    "######################"
    "Really. Press anywhere."
    "######################"
    "The zombies are getting cold."
    "######################"
    "Gravewick began as one corridor, one pistol and one#"
    "zombie who could not turn round. Then came the doors, the#"
    "fridge and the friends, and a version for phones, so that#"
    "the dead could follow you onto the bus."
    "######################"
    "'bankvaultpour' huh...?";

}  // namespace

void credits_screen::on_create() {
    position = first_place;
    arm(allow_leaving, leave_delay);
}

void credits_screen::on_input() {
    // While the timer is armed presses are ignored, so one carried over from the menu does not
    // close the screen at once.
    if (!pointer().pressed || armed(allow_leaving)) return;
    audio().stop_all();
    game().go_to(room_main_menu);
}

void credits_screen::draw(canvas& canvas) {
    canvas.sprite(spr_hollowbeam, 0, position);
    canvas.text(credits, position + lift,
                {.font = font2, .ink = colours::red, .shadow = vec2{} - lift, .scale = uniform(text_scale)});
    // One unit for each frame drawn, so the speed of the roll depends on the drawing and not on
    // the step.
    --position.y;
}

}  // namespace gravewick
