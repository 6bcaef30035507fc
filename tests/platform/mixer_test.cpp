/*
 * Plays generated sounds through the real mixer with SDL's disk driver, which writes the mix to a
 * file in place of a sound card, and measures that file. A test switches the mixer on, starts and
 * stops sounds, and then asks for some more seconds of mix; the newest samples tell what is
 * playing by then. Levels are divided by the mixer's headroom, so they compare directly with the
 * levels in the file names.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/loudness.h"
#include "support/scratch_folder.h"

namespace {

using engine::sound_id;
using engine::sound_info;

// Each file holds one steady level, so the level of the mix tells what is playing. `soft` is as loud as gunfire.
constexpr sound_info soft{"soft", 0, 0.1, false, "0.1.wav"};
constexpr sound_info loud{"loud", 1, 0.1, false, "0.9.wav"};
constexpr sound_info theme{"theme", 2, 0.1, true, "0.2.wav"};
constexpr sound_info boss{"boss", 3, 0.1, true, "0.4.wav"};
// A loudness meter does not hear a steady level, only a tone: these are tones of that peak.
constexpr sound_info hum{"hum", 4, 0.1, false, "~0.1.wav"};
constexpr sound_info roar{"roar", 5, 0.1, false, "~0.9.wav"};
constexpr auto sounds = std::to_array<sound_id>({soft, loud, theme, boss, hum, roar});
constexpr double gain = platform::headroom;

/// A tone of 500 Hz, which the loudness meter hears at its plain level, for a name that starts with ~.
void write_steady_wave(const std::filesystem::path& file, std::string_view name) {
    constexpr Uint32 samples = 4410;  // Fifty turns of the tone, so that it loops without a seam.
    const bool tone = name.starts_with('~');
    // The number ends at the second dot, so 0.1.wav gives 0.1.
    const double level = std::stod(std::string(name.substr(tone ? 1 : 0)));
    const auto at = [&](Uint32 index) {
        return tone ? level * std::sin(2 * std::numbers::pi * 500 * index / 44100) : level;
    };
    std::ofstream out(file, std::ios::binary);
    // Writes each value's bytes at the width of its type, so the types of the arguments below set
    // the layout: a plain number takes four bytes, a Uint16 two.
    const auto put = [&](auto... values) { (out.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    out << "RIFF";
    put(36 + 2 * samples);
    out << "WAVEfmt ";
    // Sixteen bytes of format: plain samples, one channel, 44100 a second, 88200 bytes a second,
    // two bytes a sample, 16 bits.
    put(16, Uint16{1}, Uint16{1}, 44100, 88200, Uint16{2}, Uint16{16});
    out << "data";
    put(2 * samples);
    for (Uint32 index = 0; index < samples; ++index) put(static_cast<Sint16>(std::lround(at(index) * SDL_MAX_SINT16)));
}

class mixing : public testing::Test {
protected:
    // The mixer member is already built when this body runs, but it is not switched on; files and
    // driver need only be ready by then.
    mixing() {
        for (const sound_id sound : sounds) write_steady_wave(folder.path / sound->file, sound->file);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    /// All that has been mixed, once another `seconds` have been.
    std::vector<float> mix(double seconds = 0.25) {
        // A quarter of a second is 11025 * 2 channels * 4 bytes = 88200 bytes. The capture must
        // exist by now, or asking for its size throws.
        const auto wanted = file_size(capture) + static_cast<std::uintmax_t>(seconds * 44100) * 2 * sizeof(float);
        // Gives up after 10000 tries and goes on with what there is, so a stalled mixer shows as a
        // wrong level and not as a hang.
        for (int tries = 0; tries < 10000 && file_size(capture) < wanted; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<float> samples(file_size(capture) / sizeof(float));
        std::ifstream(capture, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 4);
        return samples;
    }
    double level(double seconds = 0.25) { return mix(seconds).back() / gain; }
    /// Of the last second, in LUFS, as a loudness meter hears a steady tone of 500 Hz.
    double loudness(double seconds) {
        const std::vector<float> all = mix(seconds);
        const std::span<const float> last = std::span(all).last(2 * 44100);
        double power = 0;
        for (const float sample : last) power += sample * sample;
        // The mean squares of the two channels are added, not averaged. The span holds the samples
        // of both, hence the 2.
        return platform::lufs(2 * power / static_cast<double>(last.size()));
    }
    // A sine of peak p has a mean square of p * p / 2, and two equal channels add up to p * p.
    static double tone_heard(double peak) { return platform::lufs(peak * gain * peak * gain); }

    scratch_folder folder;
    std::filesystem::path capture = folder.path / "capture.raw";
    platform::mixer mixer{sounds, folder.path};
};

TEST_F(mixing, obeys_loops_stops_and_volumes) {
    mixer.set_master_volume(0.5);
    mixer.switch_on();
    mixer.play(loud, false);
    mixer.play(soft, true);
    EXPECT_GT(std::ranges::max(mix()), 0.44 * gain);
    // The loud sound was played once and is over after 0.1 seconds; what is left is 0.1 at half
    // volume.
    EXPECT_NEAR(level(), 0.05, 0.002);

    mixer.set_master_volume(1);
    mixer.set_volume(soft, 0.5);
    mixer.play(soft, true);
    // The second copy joins the first, which still loops, and the volume holds for both: 2 * 0.05.
    EXPECT_NEAR(level(), 0.1, 0.002);

    mixer.play(loud, true);
    mixer.stop(soft);
    EXPECT_NEAR(level(), 0.9, 0.002);
    mixer.play(theme, true);
    mixer.stop_all();
    EXPECT_EQ(level(), 0);
}

TEST_F(mixing, a_pile_of_sounds_is_thinned_and_never_clips) {
    mixer.switch_on();
    for (int count = 0; count < 100; ++count) mixer.play(soft, true);
    // A hundred copies must sound like the few that one sound is allowed.
    EXPECT_NEAR(level(), 0.1 * platform::effect_channels::most_of_one_sound, 0.002);

    for (int count = 0; count < 100; ++count) mixer.play(loud, true);
    EXPECT_NEAR(std::ranges::max(mix()), platform::limiter::ceiling, 1e-4);
}

TEST_F(mixing, the_loudest_music_is_heard_and_the_other_comes_back) {
    mixer.switch_on();
    mixer.play(theme, true);
    EXPECT_NEAR(level(), 0.2, 0.002);
    mixer.play(boss, true);
    // Music does not add up: both at once would be 0.6.
    EXPECT_NEAR(level(), 0.4, 0.002);
    mixer.set_volume(boss, 0);
    EXPECT_NEAR(level(), 0.2, 0.002);
    mixer.stop(boss);
    mixer.set_volume(theme, 0.5);
    EXPECT_NEAR(level(), 0.1, 0.002);
}

TEST_F(mixing, music_alone_plays_as_baked_and_under_gunfire_10_dB_lower) {
    mixer.switch_on();
    mixer.play(theme, true);
    EXPECT_NEAR(level(), 0.2, 0.002);
    mixer.play(soft, true);
    // 10 dB less is an amplitude divided by the square root of 10, so 0.2 becomes about 0.063.
    const double under_gunfire = 0.2 / std::sqrt(10);
    // The two seconds let the music sink to its lower level before the newest sample is read.
    EXPECT_NEAR(level(2) - 0.1, under_gunfire, 0.003);
    mixer.play(loud, true);
    EXPECT_NEAR(level(2) - 0.1 - 0.9, under_gunfire, 0.003) << "no lower under louder effects";

    mixer.stop(soft);
    mixer.stop(loud);
    EXPECT_NEAR(level(10), 0.2, 0.002);
}

TEST_F(mixing, a_scene_louder_than_a_fight_is_held_near_it_and_a_quiet_one_is_left_alone) {
    mixer.switch_on();
    mixer.play(hum, true);
    EXPECT_NEAR(loudness(10), tone_heard(0.1), 0.1);

    mixer.stop(hum);
    mixer.play(roar, true);
    const double held = loudness(10);
    // Loud sound has to be turned down, yet not so far that it ends up below the quiet hum.
    EXPECT_LT(held, -20);
    EXPECT_GT(held, tone_heard(0.1)) << "what is louder stays louder";
}

TEST_F(mixing, a_missing_file_is_an_error) {
    remove(folder.path / loud.file);
    mixer.switch_on();
    // The file of the sound played is there; the one missing belongs to another sound, and that is
    // enough to fail.
    EXPECT_THROW(mixer.play(soft, false), std::runtime_error);
}

}  // namespace
