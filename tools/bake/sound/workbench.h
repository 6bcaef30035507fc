#pragma once

#include "bake/common.h"
#include "bake/sound/signal.h"
#include "bake/sound/words.h"
#include "support/scratch_folder.h"

namespace bake::sound {

/// A private temporary folder in which the outside tools work on one sound.
class workbench {
public:
    [[nodiscard]] std::string path(std::string_view file) const { return folder_.path / file; }

    /// Runs a program, without a shell, and returns what it printed. Throws its complaint if it fails.
    std::string run(words command) const;

    /// Passes `input` through a chain of sox effects. With no input, the chain must begin with `synth`.
    [[nodiscard]] samples sox(const samples& input, const words& chain, int channels = 1) const;

private:
    scratch_folder folder_;
};

}  // namespace bake::sound
