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
#include "platform/audio/ducker.h"
#include "platform/audio/headroom.h"
#include "platform/audio/leveller.h"
#include "platform/audio/limiter.h"
#include "platform/audio/loudness.h"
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

/// The effects and the music under them, apart, as the speaker is given them.
struct scene {
    samples effects;
    samples music;
};

samples opening(sound_id music, std::size_t length) {
    return {heard(music).begin(), heard(music).begin() + static_cast<std::ptrdiff_t>(length)};
}

/// A minute of round 12 with three companions, played by the autoplayer: every sound that the game starts,
/// added in at its frame, and the music of the map.
scene captured_fight(engine::room_id map) {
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
    samples effects;
    for (int frame = 0; frame < frames; ++frame) {
        rig.run();
        for (const std::string_view name : std::exchange(rig.mixer.played, {})) {
            add(effects, heard(sound_named(name)), frame * sample_rate / frames_a_second);
        }
    }
    effects.resize(sample_count(static_cast<double>(frames) / frames_a_second));
    return {effects, opening(music, effects.size())};
}

/// EBU R128 integrated loudness, in LUFS, of a signal that both speakers play alike.
double loudness(std::span<const float> signal) {
    platform::k_weighting weighting(sample_rate);

    // Blocks of 400 ms, a new one every 100 ms, each the power of both speakers.
    const std::size_t step = sample_count(0.1);
    std::vector<double> steps;
    double sum = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double weighted = weighting(signal[i]);
        sum += weighted * weighted;
        if ((i + 1) % step == 0) steps.push_back(std::exchange(sum, 0) / static_cast<double>(step));
    }
    std::vector<double> blocks;
    for (std::size_t i = 3; i < steps.size(); ++i) {
        blocks.push_back((steps[i - 3] + steps[i - 2] + steps[i - 1] + steps[i]) / 2);
    }
    using platform::lufs;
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

constexpr double mixer_gain = platform::headroom;
constexpr std::size_t buffer = 1024;  ///< The speaker's, in samples of each speaker.

/// The music's gain in each of the speaker's buffers, under these effects.
std::vector<double> music_gains(std::span<const float> effects) {
    platform::ducker ducker;
    std::vector<double> gains;
    for (std::size_t start = 0; start < effects.size(); start += buffer) {
        const std::span<const float> part = effects.subspan(start, std::min(buffer, effects.size() - start));
        gains.push_back(ducker.music_gain(rms(part) * rms(part), static_cast<double>(part.size()) / sample_rate));
    }
    return gains;
}

/// The music, lowered under the effects as the speaker lowers it.
samples lowered_music(const scene& heard) {
    samples music(heard.effects.size());
    const std::vector<double> gains = music_gains(heard.effects);
    for (std::size_t i = 0; i < music.size(); ++i) {
        // The speaker lowers the music from the buffer after the one that it heard.
        const std::size_t part = i / buffer;
        music[i] = static_cast<float>(gains[part > 0 ? part - 1 : 0] * heard.music.at(i));
    }
    return music;
}

samples mixed(const scene& heard) {
    samples mix = lowered_music(heard);
    add(mix, heard.effects, 0);
    return mix;
}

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
    EXPECT_LT(peak(mixed({fight, opening(snd_music_boss, fight.size())})) * mixer_gain, 1);

    const samples gunfire = din({{snd_heavy_shot, 5}, {snd_minigun, 2}});
    const samples music = lowered_music({gunfire, opening(snd_music_boss, gunfire.size())});
    EXPECT_NEAR(to_decibels(rms(gunfire) / rms(music)), 10, 3);
}

/// What the speaker makes of a scene, played alike on both speakers: the left one.
samples played(const scene& heard) {
    const samples mix = mixed(heard);
    platform::leveller leveller(sample_rate);
    platform::limiter limiter;
    samples out;
    for (std::size_t start = 0; start < mix.size(); start += buffer) {
        samples stereo;
        for (std::size_t i = start; i < std::min(start + buffer, mix.size()); ++i)
            stereo.insert(stereo.end(), 2, mix[i]);
        const double held = leveller.follow(stereo, mixer_gain);
        limiter.process(stereo, static_cast<float>(mixer_gain * held));
        for (std::size_t i = 0; i < stereo.size(); i += 2) out.push_back(stereo[i]);
    }
    return out;
}

constexpr double broadcast_loudness = -23;  ///< LUFS, where a fight and a menu both belong.
constexpr double loudness_leeway = 3;
constexpr double highest_true_peak = -1;  ///< dBFS, which a loudspeaker or a lossy copy still takes cleanly.

TEST(baked_sounds, a_captured_fight_is_as_loud_as_the_menu_and_leaves_the_speakers_limiter_idle) {
    const samples menu = played({samples(heard(snd_menu).size()), heard(snd_menu)});
    EXPECT_NEAR(loudness(menu), broadcast_loudness, loudness_leeway);
    EXPECT_LT(true_peak(menu), highest_true_peak);
    // Braces round the rooms themselves would copy them, and the game would know no copy for a map.
    for (const engine::room_id map : std::array<engine::room_id, 2>{map_test, map_carneval}) {
        const scene fight = captured_fight(map);
        EXPECT_GT(to_decibels(rms(fight.effects)), -40) << map->name;
        const samples heard_fight = played(fight);
        EXPECT_LT(peak(heard_fight), 0.999 * platform::limiter::ceiling) << map->name << ": the limiter had to act";
        EXPECT_NEAR(loudness(heard_fight), broadcast_loudness, loudness_leeway) << map->name;
        EXPECT_NEAR(loudness(heard_fight), loudness(menu), 4) << map->name;
        EXPECT_LT(true_peak(heard_fight), highest_true_peak) << map->name;
    }
}

}  // namespace
}  // namespace bake::sound
