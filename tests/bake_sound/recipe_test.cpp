/*
 * Feeds short recipes and scores, written as text, to the sound baker and checks the samples or
 * the error message. Recipes are read from named files, have their parts expanded into chains of
 * sox arguments, and are then rendered. The failing cases run through both stages, since some
 * mistakes show only when a layer is rendered.
 */
#include "bake/sound/recipe.h"

#include <gmock/gmock.h>

#include "bake/sound/effect.h"
#include "bake/sound/music.h"

namespace bake::sound {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The file names given here are the ones that the expected messages quote. Without a sound in the
// text, at(0) throws.
recipe only_recipe(const std::string& text, const std::string& parts = "") {
    return read_recipes({{"a.sfx", text}, {"parts.sfx", parts}}).at(0);
}

TEST(recipes, a_change_to_a_part_in_another_file_reaches_the_sound_and_its_cache_key) {
    // The layer starts twice, at 0 and at 0.5 seconds, and the text after # is ignored.
    const std::string beep = "sound beep peak -6\n  0,0.5 -3 blip 440 # Twice.\n";
    const std::string blip = "part blip hz = tone 0.1 $hz\n";
    const recipe sine = only_recipe(beep, blip + "part tone time hz = synth $time sine $hz");
    const recipe square = only_recipe(beep, blip + "part tone time hz = synth $time square $hz");

    // The values pass through two parts: blip hands 0.1 and 440 to tone, which puts them into the
    // synth call.
    EXPECT_EQ(sine.layers.at(0).chain, split("synth 0.1 sine 440"));
    // The text of the sound is the same in both, so the key has to cover the expanded parts.
    EXPECT_NE(sine.fingerprint(), square.fingerprint());
    const samples signal = render_effect(sine);
    // The sound's own peak of -6 decides the final level, whatever the layer's -3. The second
    // start plus its tone gives the length, 0.5 + 0.1 = 0.6 seconds.
    EXPECT_NEAR(to_decibels(peak(signal)), -6, 0.01);
    EXPECT_NEAR(static_cast<double>(signal.size()) / sample_rate, 0.6, 0.03);
}

TEST(recipes, a_mistake_is_reported_with_its_place) {
    // Blank lines count towards the line number, and a part short of values is reported where it
    // is used, not where it is defined. Layers are counted from 1.
    const std::pair<std::string, std::string> cases[] = {
        {"0 0 synth 1", "a.sfx:1: expected 'sound' or 'part'"},
        {"sound x -6", "a.sfx:1: expected 'sound NAME"},
        {"sound x peak -6\n\n0 loud synth 1", "a.sfx:3: x: 'loud' is not a number"},
        {"sound x peak -6\n-1 0 synth 1", "a.sfx:2: x: a layer cannot start before"},
        {"part p a b = synth $a\nsound x peak -6\n0 0 p 1", "a.sfx:3: x: part p lacks values"},
        {"part p = p\nsound x peak -6\n0 0 p", "part p uses itself"},
        {"sound x peak -6\n0 0 lowpass 300", "layer 1: must begin with"},
        {"sound x peak -6\n0 0 synth 0.1\n0 0 synth 0.1 sine 100 lowpass", "layer 2: sox failed"},
        {"sound x peak -6\n0 0 voice 0.1 100 az 1 0 0", "layer 1: there is no vowel z"},
        {"sound x peak -6", "is silent"},
    };
    for (const auto& mistake : cases) {
        // Reading happens inside the lambda too, so that a mistake found by either stage is caught
        // here.
        EXPECT_THAT([&] { render_effect(only_recipe(mistake.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST(scores, a_short_bar_or_a_wrong_length_is_refused) {
    const std::string head = "X:1\nT:Test\n%%loop 16\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";
    // The second bar has three quarter notes where the 4/4 metre asks for four.
    EXPECT_THAT([&] { render_music(head + "CDEF | CDE | CDEF | CDEF |\n", SOUNDFONT); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
    // Each bar is full this time, but three bars make 12 quarter notes, which does not fit the 16
    // in the head.
    EXPECT_THAT([&] { render_music(head + "CDEF | CDEF | CDEF |\n", SOUNDFONT); },
                ThrowsMessage<std::runtime_error>(HasSubstr("%%loop")));
}

}  // namespace
}  // namespace bake::sound
