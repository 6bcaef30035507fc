#pragma once

#include "bake/sound/signal.h"
#include "bake/sound/words.h"

namespace bake::sound {

/// A throat and a mouth: the one source that sox lacks, since its filters cannot move.
struct voice {
    static constexpr std::size_t word_count = 7;

    /// Reads "voice SECONDS PITCHES VOWELS SIZE RASP BREATH" from the start of a chain.
    explicit voice(const words& chain);

    [[nodiscard]] samples sing() const;

    double seconds;
    std::vector<double> pitches;  ///< Hz, spread evenly over the time.
    std::string vowels;           ///< One letter each, spread likewise.
    double size;                  ///< Of the head: 1 is a man's, larger is darker.
    double rasp;                  ///< 0 is a clean note, 1 a growl.
    double breath;                ///< 0 is all tone, 1 a whisper.
};

}  // namespace bake::sound
