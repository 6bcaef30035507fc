#include "bake/sound/effect.h"

#include "bake/sound/voice.h"
#include "bake/sound/workbench.h"

namespace bake::sound {
namespace {

/// sox clips between effects, so every chain starts this far below full scale.
constexpr double working_level = -12;

samples render_layer(const words& chain, const workbench& bench) {
    if (chain.empty() || (chain[0] != "synth" && chain[0] != "voice")) {
        throw std::runtime_error("must begin with 'synth' or 'voice'");
    }
    if (chain[0] == "synth") return bench.sox({}, chain);
    samples sung = voice(chain).sing();
    normalise(sung, working_level);
    return bench.sox(sung, {chain.begin() + voice::word_count, chain.end()});
}

samples mix_layers(const std::vector<layer>& layers, const workbench& bench) {
    samples mix;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        try {
            samples signal = render_layer(layers[index].chain, bench);
            normalise(signal, layers[index].level);
            for (const double start : layers[index].starts) add(mix, signal, sample_count(start));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("layer " + std::to_string(index + 1) + ": " + error.what());
        }
    }
    return mix;
}

}  // namespace

samples render_effect(const recipe& sound) {
    const workbench bench;
    samples signal = mix_layers(sound.layers, bench);
    normalise(signal, working_level);
    // The padding lets filters ring out; the high-pass removes offset and rumble that would only use up headroom.
    signal = bench.sox(signal, split("pad 0 0.1") + sound.finish + split("highpass 35"));
    if (const std::size_t length = sample_count(sound.loop_seconds); sound.loop_seconds > 0 && length > 0) {
        wrap_around(signal, length);
    } else {
        trim_tail(signal);
    }
    normalise(signal, sound.peak);
    return signal;
}

}  // namespace bake::sound
