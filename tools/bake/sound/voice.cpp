/*
 * Synthesises a sung voice: one buzz from the throat feeds four band-pass filters, one per
 * formant, whose outputs are added. Pitch and formants glide through their given points over the
 * whole duration. The noise is seeded from the first pitch, so the same words give the same
 * samples, which the cache of baked results depends on.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr std::size_t formant_count = 4;
constexpr std::array<double, formant_count> formant_widths = {90, 120, 180, 260};    // Hz
constexpr std::array<double, formant_count> formant_gains = {1, -0.9, 0.55, -0.35};  // Alternating signs fill the dips.
constexpr double vibrato_rate = 5.7;                                                 // Hz
// A 200 Hz note sways between 195 and 205.
constexpr double vibrato_depth = 0.025;
constexpr double rasp_jitter = 0.09;
constexpr double rasp_dip = 0.75;

struct vowel {
    char letter;
    std::array<double, formant_count> formants;
};

// Centres in Hz for a head of size 1; sing divides them by the size.
constexpr std::array<vowel, 8> known_vowels = {{
    {'a', {760, 1150, 2500, 3400}},  // father
    {'A', {680, 1700, 2450, 3400}},  // cat
    {'e', {520, 1850, 2500, 3500}},  // bed
    {'i', {300, 2250, 3000, 3600}},  // see
    {'o', {500, 850, 2450, 3300}},   // saw
    {'u', {320, 780, 2300, 3300}},   // moon
    {'r', {480, 1300, 1650, 3200}},  // bird
    {'m', {240, 1000, 2200, 3200}},  // a closed mouth
}};

/// The course of one formant through the vowels.
std::vector<double> formant_track(const std::string& vowels, std::size_t formant) {
    std::vector<double> track;
    for (const char letter : vowels) {
        const auto* found = std::ranges::find(known_vowels, letter, &vowel::letter);
        if (found == known_vowels.end()) throw std::runtime_error(std::string("there is no vowel ") + letter);
        track.push_back(found->formants[formant]);
    }
    return track;
}

/// Eases through the points as `progress` goes from 0 to 1.
double glide(const std::vector<double>& points, double progress) {
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const double share = place - std::floor(place);
    // The weight eases in and out, so the course has no corners at the points. From 100 to 200 at
    // progress 0.25 the weight is 0.0625 * 2.5 = 0.156, which gives 115.6. The min lets the last
    // point be its own successor.
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], share * share * (3 - 2 * share));
}

/// A band-pass filter whose centre may move from sample to sample.
class resonator {
public:
    double ring(double input, double centre, double width) {
        const double rate = 2 * std::sin(turn / 2 * centre / sample_rate);
        const double damping = width / centre;
        // band_ must use the low_ updated here. With the old one the filter would swell by itself
        // wherever rate exceeds damping, as at 1150 Hz with a width of 120: 0.164 against 0.104.
        low_ += rate * band_;
        band_ += rate * (input - low_ - damping * band_);
        // The gain at the centre is about 1 / damping, so this factor keeps narrow filters from
        // ringing louder than wide ones.
        return band_ * damping;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

/// The buzz of the vocal folds, with the hiss of the air that passes them.
samples buzz(const voice& voice) {
    std::minstd_rand random(std::lround(voice.pitches[0]));
    const auto noise = [&] { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; };
    samples result(sample_count(voice.seconds));
    double phase = 0;
    double detune = 1;
    double strength = 1;
    bool weak_beat = false;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        // The inner sine shifts the vibrato back and forth once a second, so the waver is not
        // strictly regular.
        const double waver = 1 + vibrato_depth * std::sin(turn * vibrato_rate * time + std::sin(turn * time));
        // Phase counts in beats: 100 Hz adds 1/441 per sample.
        phase += glide(voice.pitches, time / voice.seconds) * waver * detune / sample_rate;
        if (phase >= 1) {
            // A rough throat beats unevenly and half skips every other beat, which adds a growl an octave below.
            phase -= 1;
            weak_beat = !weak_beat;
            detune = 1 + voice.rasp * rasp_jitter * noise();
            // At full rasp a weak beat has strength 0.25 and the others 0.625 to 1; at rasp 0 all
            // stay at 1.
            strength = 1 - voice.rasp * rasp_dip * (weak_beat ? 1 : std::abs(noise()) / 2);
        }
        // The falling cubic averages 1/4 over a beat; subtracting that leaves no constant offset.
        const double pulse = strength * (std::pow(1 - phase, 3) - 0.25);
        // The hiss is strongest as a beat starts and falls to half by its end.
        result[i] = static_cast<float>(std::lerp(pulse, noise() * (1 - phase / 2), voice.breath));
    }
    return result;
}

}  // namespace

voice::voice(const words& chain) {
    if (chain.size() < word_count) throw std::runtime_error("expected 'voice SECONDS PITCHES VOWELS SIZE RASP BREATH'");
    seconds = number(chain[1]);
    pitches = numbers(chain[2]);
    vowels = chain[3];
    size = number(chain[4]);
    rasp = number(chain[5]);
    breath = number(chain[6]);
    // A size of 0.5 doubles the highest centre to 7200 Hz, where the filter's rate is 0.98. A
    // smaller head would raise it further, and this kind of filter becomes unstable at high rates.
    if (seconds <= 0 || size < 0.5) throw std::runtime_error("a voice needs some length and a size of at least 0.5");
}

samples voice::sing() const {
    const samples source = buzz(*this);
    samples result(source.size());
    for (std::size_t formant = 0; formant < formant_count; ++formant) {
        const std::vector<double> track = formant_track(vowels, formant);
        // Carries its state from sample to sample, so each formant needs its own, starting at
        // rest.
        resonator mouth;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const double centre = glide(track, static_cast<double>(i) / static_cast<double>(source.size())) / size;
            const double rung = mouth.ring(source[i], centre, formant_widths[formant]);
            result[i] += static_cast<float>(formant_gains[formant] * rung);
        }
    }
    return result;
}

}  // namespace bake::sound
