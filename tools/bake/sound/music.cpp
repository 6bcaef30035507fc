#include "bake/sound/music.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/workbench.h"

namespace bake::sound {
namespace {

constexpr int channels = 2;
// dBFS RMS: as loud as the gunfire, which is how a piece is heard alone. Under the gunfire the mix lowers it 10 dB.
constexpr double music_level = -20;
constexpr double highest_peak = -3.5;  // dBFS, before the encoder's ripple: effects and music peak at -3 or less.
constexpr double ticks_a_beat = 480;

/// The number that follows `key` on the first line that starts with it.
double field(const std::string& text, const std::string& key) {
    for (const auto& line : split(text, '\n')) {
        if (line.starts_with(key)) return number(line.substr(key.size()));
    }
    throw std::runtime_error("has no line '" + key + "...'");
}

void write_midi(const std::string& score, const workbench& bench) {
    write_if_changed(bench.path("score.abc"), score);
    // abc2midi carries on past a bar of the wrong length, which would put the voices out of step.
    const std::string output = bench.run({"abc2midi", bench.path("score.abc"), "-o", bench.path("score.mid")});
    for (const auto& line : split(output, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }
}

/// Every voice must end where the loop does.
void check_length(const std::string& score, const workbench& bench) {
    const long expected = std::lround(field(score, "%%loop "));
    for (const auto& event : split(bench.run({"mftext", bench.path("score.mid")}), '\n')) {
        if (!event.ends_with("end of track")) continue;
        const long beats = std::lround(field(split(event)[0], "Time=") / ticks_a_beat);
        if (beats != expected) {
            throw std::runtime_error("a voice lasts " + std::to_string(beats) + " beats, not what %%loop says");
        }
    }
}

samples perform(const fs::path& soundfont, const workbench& bench) {
    // No chorus: its two sides are in opposite phase and cancel on a single loudspeaker.
    bench.run(split("fluidsynth -niq -C 0 -g 0.4 -T raw -O float -o synth.dynamic-sample-loading=1 "
                    "-o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9") +
              words{"-r", std::to_string(sample_rate), "-F", bench.path("take"), soundfont, bench.path("score.mid")});
    return from_raw(read_file(bench.path("take")));
}

}  // namespace

double loop_seconds(const std::string& score) {
    const double beats = field(score, "%%loop ");
    const double beats_a_minute = field(score, "Q:1/4=");
    if (beats < 1 || beats_a_minute < 1) throw std::runtime_error("needs a length and a tempo above zero");
    return beats * 60 / beats_a_minute;
}

samples render_music(const std::string& score, const fs::path& soundfont) {
    const std::size_t length = sample_count(loop_seconds(score)) * channels;
    const workbench bench;
    write_midi(score, bench);
    check_length(score, bench);
    samples take = perform(soundfont, bench);
    // Evening out the loudest hits leaves their headroom to the gunfire.
    normalise(take, -3);
    take = bench.sox(take, split("highpass 35 compand 0.002,0.12 6:-60,-60,-20,-20,0,-12 0 -20 0.004"), channels);
    wrap_around(take, length);
    amplify(take, std::min(from_decibels(music_level) / rms(take), from_decibels(highest_peak) / peak(take)));
    return take;
}

std::string to_ogg(const samples& stereo) {
    const workbench bench;
    write_if_changed(bench.path("master.wav"), to_wav(stereo, channels));
    bench.run(split("oggenc --quiet --serial 1 -q 4") + words{"-o", bench.path("out.ogg"), bench.path("master.wav")});
    return read_file(bench.path("out.ogg"));
}

}  // namespace bake::sound
