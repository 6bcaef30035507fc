// Listens to the baked files, as far as arithmetic can.

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "bake/sound/workbench.h"
#include "baked/rooms.h"
#include "baked/sound_catalogue.h"
#include "baked/sounds.h"
#include "drive/headless/headless_game.h"
#include "platform/audio/limiter.h"
#include "play/player/player.h"

namespace bake::sound {
namespace {

using namespace gravewick;
using engine::sound_id;

/// The left channel of a baked file.
const samples& heard(sound_id sound) {
    static const std::vector<samples> decoded = [] {
        std::vector<samples> result(all_sounds.size());
        in_parallel(result.size(), [&](std::size_t i) {
            const workbench bench;
            bench.run({"sox", fs::path(BAKED_ASSETS) / all_sounds[i]->file, bench.path("left.f32"), "remix", "1"});
            result[i] = from_raw(read_file(bench.path("left.f32")));
        });
        return result;
    }();
    return decoded.at(sound->index);
}

/// Level by time and pitch, in dB below the loudest cell, so that a louder copy of a sound has the same picture.
std::vector<double> picture(const samples& signal) {
    constexpr double floor = -40;
    constexpr std::array slice_ends = {0.015, 0.03, 0.06, 0.12, 0.25, 0.5, 1.0};
    std::vector<double> cells;
    for (const double pitch : {90, 180, 350, 700, 1200, 2000, 3200, 5000}) {
        const double rate = 2 * std::sin(std::numbers::pi * pitch / sample_rate);
        double low = 0;
        double band = 0;
        std::size_t i = 0;
        for (const double end : slice_ends) {
            double energy = 1e-12;
            for (const std::size_t last = std::min(sample_count(end), signal.size()); i < last; ++i) {
                low += rate * band;
                band += rate * (signal[i] - low - band / 4);
                energy += band * band;
            }
            cells.push_back(to_decibels(std::sqrt(energy)));
        }
    }
    const double loudest = std::ranges::max(cells);
    for (double& cell : cells) cell = std::max(cell - loudest, floor);
    return cells;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
    samples gaps;
    for (std::size_t i = 0; i < a.size(); ++i) gaps.push_back(static_cast<float>(a[i] - b[i]));
    return rms(gaps);
}

struct noisemaker {
    sound_id sound;
    int frames_apart;
};

/// Twenty seconds in which each sound keeps starting on the game's frames, give or take one.
samples din(std::initializer_list<noisemaker> makers) {
    constexpr int frames_a_second = 30;
    constexpr int frames = 20 * frames_a_second;
    std::minstd_rand random;
    samples mix;
    for (const auto& [sound, frames_apart] : makers) {
        for (auto frame = random() % frames_apart; frame < frames; frame += frames_apart + (random() % 8 == 0)) {
            add(mix, heard(sound), frame * sample_rate / frames_a_second);
        }
    }
    mix.resize(sample_count(static_cast<double>(frames) / frames_a_second));
    return mix;
}

sound_id sound_named(std::string_view name) {
    const auto found = std::ranges::find(all_sounds, name, &engine::sound_info::name);
    return found != all_sounds.end() ? *found : throw std::out_of_range(std::string(name));
}

/// A minute of round 12 with three companions, played by the autoplayer: every sound that the game starts,
/// added in at its frame, over the music of the map.
samples captured_fight(engine::room_id map) {
    constexpr int frames_a_second = 30;
    constexpr int frames = 60 * frames_a_second;
    drive::headless_game rig;
    rig.launch();
    rig.start_match(map, gravewick::game_mode::survival, 3);
    rig.run();
    sound_id music{};
    for (const sound_id sound : rig.mixer.played | std::views::transform(sound_named)) {
        if (sound->music) music = sound;  // The map's piece starts after the menu's.
    }
    rig.game().match.level = 12;
    rig.game().one<gravewick::player>().immortal = true;
    rig.autoplay(true);
    rig.mixer.played.clear();
    samples mix;
    for (int frame = 0; frame < frames; ++frame) {
        rig.run();
        for (const std::string_view name : std::exchange(rig.mixer.played, {})) {
            add(mix, heard(sound_named(name)), frame * sample_rate / frames_a_second);
        }
    }
    mix.resize(sample_count(static_cast<double>(frames) / frames_a_second));
    add(mix, std::span(heard(music)).first(mix.size()), 0);
    return mix;
}

/// EBU R128 integrated loudness, in LUFS, of a signal that both speakers play alike.
double loudness(std::span<const float> signal) {
    // The K-weighting: a shelf that lifts what the head lifts, then a high-pass, drawn for this rate.
    struct biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
        double operator()(double in) {
            const double out = b0 * in + z1;
            z1 = b1 * in - a1 * out + z2;
            z2 = b2 * in - a2 * out;
            return out;
        }
    };
    const auto tangent = [](double hz) { return std::tan(std::numbers::pi * hz / sample_rate); };
    const double k = tangent(1681.974450955533);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    const double kh = tangent(38.13547087602444);
    const double qh = 0.5003270373238773;
    const double ah = 1 + kh / qh + kh * kh;
    biquad high_pass{1, -2, 1, 2 * (kh * kh - 1) / ah, (1 - kh / qh + kh * kh) / ah};

    // Blocks of 400 ms, a new one every 100 ms, each the power of both speakers.
    const std::size_t step = sample_count(0.1);
    std::vector<double> steps;
    double sum = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double weighted = high_pass(shelf(signal[i]));
        sum += weighted * weighted;
        if ((i + 1) % step == 0) steps.push_back(std::exchange(sum, 0) / static_cast<double>(step));
    }
    std::vector<double> blocks;
    for (std::size_t i = 3; i < steps.size(); ++i) {
        blocks.push_back((steps[i - 3] + steps[i - 2] + steps[i - 1] + steps[i]) / 2);
    }
    const auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
    const auto gated_mean = [&](double threshold) {
        double total = 0;
        int count = 0;
        for (const double block : blocks) {
            if (lufs(block) <= threshold) continue;
            total += block;
            ++count;
        }
        return count > 0 ? total / count : 1e-12;
    };
    constexpr double absolute_gate = -70;
    constexpr double relative_gate = -10;
    return lufs(gated_mean(lufs(gated_mean(absolute_gate)) + relative_gate));
}

/// The highest level between the samples as well as at them, found four times as finely, in dBFS.
double true_peak(std::span<const float> signal) {
    constexpr int finer = 4;
    constexpr int reach = 12;  // Samples on either side that shape a point between them.
    double most = peak(signal);
    for (int phase = 1; phase < finer; ++phase) {
        std::array<double, 2 * reach> taps{};
        for (int k = 0; k < 2 * reach; ++k) {
            const double x = k - reach + 1 - static_cast<double>(phase) / finer;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);
            taps[k] = std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window;
        }
        for (std::size_t i = reach; i + reach < signal.size(); ++i) {
            double point = 0;
            for (int k = 0; k < 2 * reach; ++k) point += taps[k] * signal[i + k - reach + 1];
            most = std::max(most, std::abs(point));
        }
    }
    return to_decibels(most);
}

TEST(baked_sounds, each_is_audible_has_headroom_and_lasts_as_the_catalogue_says) {
    for (const sound_id sound : all_sounds) {
        SCOPED_TRACE(sound->name);
        const samples& signal = heard(sound);
        EXPECT_LE(to_decibels(peak(signal)), -3);
        EXPECT_GT(to_decibels(rms(signal)), -52);
        EXPECT_NEAR(signal.size(), sample_count(sound->seconds), 1);
        if (sound->music) {
            EXPECT_NEAR(sound->seconds, 90, 30);
        }
    }
}

TEST(baked_sounds, no_two_are_alike) {
    std::map<std::string_view, std::vector<double>> earlier;
    for (const sound_id sound : all_sounds) {
        const std::vector<double> own = picture(heard(sound));
        for (const auto& [name, other] : earlier) EXPECT_GT(difference(own, other), 3) << sound->name << ", " << name;
        earlier[sound->name] = own;
    }
}

TEST(baked_sounds, loops_neither_click_nor_pause_where_they_join) {
    std::vector<sound_id> loops = {snd_chainsaw_loop, snd_chainsaw_nogas, chainsaw_cut};
    std::ranges::copy_if(all_sounds, std::back_inserter(loops), &engine::sound_info::music);
    for (const sound_id sound : loops) {
        SCOPED_TRACE(sound->name);
        const std::span<const float> signal = heard(sound);
        const std::size_t moment = sample_count(0.05);
        samples steps;
        for (std::size_t i = 1; i < moment; ++i) steps.push_back(signal.last(moment)[i] - signal.last(moment)[i - 1]);
        EXPECT_LE(std::abs(signal.front() - signal.back()), 1.5 * peak(steps));
        EXPECT_GT(to_decibels(rms(signal.last(moment)) / rms(signal)), -15);
        EXPECT_GT(to_decibels(rms(signal.first(moment)) / rms(signal)), -15);
    }
}

constexpr double mixer_gain = 0.45;  ///< The speaker's headroom.

TEST(baked_sounds, a_full_fight_does_not_clip_and_its_gunfire_stands_over_the_music) {
    const samples companions = din({{snd_heavy_shot, 5}, {snd_uzi, 3}, {snd_shotgun, 10}});
    samples fight = din({{snd_minigun, 2},
                         {snd_minigun, 4},
                         {snd_minigun, 4},
                         {snd_rocket, 40},
                         {snd_xplode, 30},
                         {snd_casing, 1},
                         {snd_casing, 1},
                         {snd_shell, 4},
                         {snd_step1, 8},
                         {snd_splat, 5},
                         {snd_groan1, 20},
                         {snd_groan3, 20},
                         {snd_groan4, 20},
                         {snd_pain1, 60},
                         {snd_bite, 60},
                         {snd_barricade1, 7},
                         {snd_sfx_money_pick, 15},
                         {snd_tank_scream, 150}});
    add(fight, companions, 0);
    add(fight, std::span(heard(snd_music_boss)).first(fight.size()), 0);
    EXPECT_LT(peak(fight) * mixer_gain, 1);

    const double gunfire = rms(din({{snd_heavy_shot, 5}, {snd_minigun, 2}}));
    EXPECT_NEAR(to_decibels(gunfire / rms(heard(snd_music_boss))), 10, 3);
}

/// What the speaker makes of a mix.
samples played(samples mix) {
    amplify(mix, mixer_gain);
    return mix;
}

constexpr double broadcast_loudness = -23;  ///< LUFS, where a fight and a menu both belong.
constexpr double loudness_leeway = 3;
constexpr double highest_true_peak = -1;  ///< dBFS, which a loudspeaker or a lossy copy still takes cleanly.

TEST(baked_sounds, a_captured_fight_is_as_loud_as_the_menu_and_leaves_the_speakers_limiter_idle) {
    const samples menu = played(heard(snd_menu));
    EXPECT_NEAR(loudness(menu), broadcast_loudness, loudness_leeway);
    EXPECT_LT(true_peak(menu), highest_true_peak);
    // Braces round the rooms themselves would copy them, and the game would know no copy for a map.
    for (const engine::room_id map : std::array<engine::room_id, 2>{map_test, map_carneval}) {
        const samples fight = captured_fight(map);
        EXPECT_GT(to_decibels(rms(fight)), -40) << map->name;
        EXPECT_LT(peak(fight) * mixer_gain, platform::limiter::ceiling) << map->name;
        const samples heard_fight = played(fight);
        EXPECT_NEAR(loudness(heard_fight), broadcast_loudness, loudness_leeway) << map->name;
        EXPECT_NEAR(loudness(heard_fight), loudness(menu), 4) << map->name;
        EXPECT_LT(true_peak(heard_fight), highest_true_peak) << map->name;
    }
}

}  // namespace
}  // namespace bake::sound
