/*
 * Does the sample arithmetic of the sound bake: levels, mixing, tails, loops and the conversion to
 * and from bytes. Functions that take a mutable signal change it in place, and levels in decibels
 * are turned into plain gains first. Positions count single samples, so a stereo caller has to
 * double its lengths.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double inaudible_below_peak = -50;  // dB
constexpr double closing_fade_seconds = 0.005;
// 12 bytes of RIFF opening, 24 of format and 8 before the data. mono_wav_seconds relies on to_wav
// writing just these.
constexpr std::size_t wav_header_size = 44;
constexpr std::size_t wav_sample_size = 2;

void append_little_endian(std::string& bytes, std::size_t value, std::size_t size) {
    for (std::size_t byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

}  // namespace

std::size_t sample_count(double seconds) { return std::lround(seconds * sample_rate); }
double from_decibels(double level) { return std::pow(10.0, level / 20); }
double to_decibels(double amplitude) { return 20 * std::log10(amplitude); }

double peak(std::span<const float> signal) {
    float highest = 0;
    for (const float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double rms(std::span<const float> signal) {
    double energy = 0;
    for (const double sample : signal) energy += sample * sample;
    return signal.empty() ? 0 : std::sqrt(energy / static_cast<double>(signal.size()));
}

void amplify(samples& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

// A peak of 0.5 and a level of -20 give a gain of 0.1 / 0.5 = 0.2. Silence would mean a division
// by zero.
void normalise(samples& signal, double level) {
    const double highest = peak(signal);
    if (highest == 0) throw std::runtime_error("is silent");
    amplify(signal, from_decibels(level) / highest);
}

void add(samples& mix, std::span<const float> layer, std::size_t start) {
    // Never shortens the mix, and new samples start at zero. 50 samples added at 80 to a mix of
    // 100 make it 130 long.
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

void trim_tail(samples& signal) {
    // The threshold follows the peak: 0.5 gives about 0.0016.
    const double floor = peak(signal) * from_decibels(inaudible_below_peak);
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), sample_count(closing_fade_seconds));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts inwards from the end: with a full fade of 221 samples the last one becomes 0 and
        // the one before it 1/221 of itself.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// The length must not be 0, and must be even for stereo to keep the channels apart. With a length
// of 4, samples 4 and 8 both land on 0. A shorter signal is filled up with silence.
void wrap_around(samples& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

samples from_raw(std::string_view bytes) {
    samples signal(bytes.size() / sizeof(float));
    if (!signal.empty()) std::memcpy(signal.data(), bytes.data(), signal.size() * sizeof(float));
    return signal;
}

// Points into the signal, so the view holds only until that is resized or destroyed.
std::string_view to_raw(const samples& signal) {
    return {reinterpret_cast<const char*>(signal.data()), signal.size() * sizeof(float)};
}

std::string to_wav(const samples& signal, int channels) {
    const std::size_t data_size = signal.size() * wav_sample_size;
    const std::size_t frame_size = channels * wav_sample_size;
    std::string wav = "RIFF";
    append_little_endian(wav, wav_header_size - 8 + data_size, 4);
    wav += "WAVEfmt ";
    append_little_endian(wav, 16, 4);  // The size of this chunk.
    append_little_endian(wav, 1, 2);   // Uncompressed.
    append_little_endian(wav, channels, 2);
    append_little_endian(wav, sample_rate, 4);
    append_little_endian(wav, sample_rate * frame_size, 4);
    append_little_endian(wav, frame_size, 2);
    append_little_endian(wav, wav_sample_size * 8, 2);
    wav += "data";
    append_little_endian(wav, data_size, 4);
    for (const float sample : signal) {
        // The clamp keeps an overshoot from wrapping to the opposite sign. A negative value
        // becomes a huge unsigned one whose low two bytes are its 16-bit two's complement form.
        append_little_endian(wav, std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767), wav_sample_size);
    }
    return wav;
}

// For what to_wav writes with one channel: 88244 bytes give 88200 / 88200 = 1 second.
double mono_wav_seconds(std::string_view wav) {
    return static_cast<double>(wav.size() - wav_header_size) / (wav_sample_size * sample_rate);
}

}  // namespace bake::sound
