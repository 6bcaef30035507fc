#pragma once

#include <cstdint>
#include <memory>

#include "frame/game.h"

namespace gravewick {

/// The game from its first start to its end, across the restarts by which a match is left.
class application {
public:
    application(configuration config, const ports& ports, std::uint64_t seed);

    /// Does nothing once the game has ended.
    void run_frame(const input_frame& input);
    bool ended() const { return ended_; }

    /// The last frame's picture.
    const canvas& picture() const { return picture_; }
    /// A restart replaces it.
    gravewick::game& game() { return *game_; }

private:
    void start(std::uint64_t seed);

    configuration config_;
    ports ports_;
    save_area saves_;
    std::unique_ptr<gravewick::game> game_;
    canvas picture_;
    bool ended_ = false;
};

}  // namespace gravewick
