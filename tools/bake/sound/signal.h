#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Arithmetic on audio. Full scale is 1; the channels of a stereo signal are interleaved.
namespace bake::sound {

using samples = std::vector<float>;

constexpr int sample_rate = 44100;

std::size_t sample_count(double seconds);
double from_decibels(double level);
double to_decibels(double amplitude);

double peak(std::span<const float> signal);
double rms(std::span<const float> signal);

void amplify(samples& signal, double gain);
/// Scales the signal so that its peak lies at `level` dBFS. Throws if it is silent.
void normalise(samples& signal, double level);
/// Adds `layer` from sample `start` on, lengthening `mix` as needed.
void add(samples& mix, std::span<const float> layer, std::size_t start);
/// Drops the inaudible end of a sound and lets what is left come to rest at zero.
void trim_tail(samples& signal);
/// Cuts the signal to `length` and mixes what rang on past it into the start, so that it repeats without a seam.
void wrap_around(samples& signal, std::size_t length);

/// Headerless 32-bit floats, as the tools exchange them.
samples from_raw(std::string_view bytes);
std::string_view to_raw(const samples& signal);

/// A 16-bit WAV file.
std::string to_wav(const samples& signal, int channels);
double mono_wav_seconds(std::string_view wav);

}  // namespace bake::sound
