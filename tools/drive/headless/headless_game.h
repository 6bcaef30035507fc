#pragma once

#include <cstdint>
#include <optional>

#include "app/application.h"
#include "drive/headless/autoplay/autoplayer.h"
#include "drive/headless/stand_ins.h"

namespace drive {

/// The real game on stand-in ports: what the driver, the tests, the benchmarks and the fuzzers all run.
class headless_game {
public:
    /// Starts the game afresh, on the files that the storage holds. It then stands before its first frame.
    void launch();
    bool launched() const { return application_.has_value(); }

    /// Input that was given to `input` takes effect in the first of these frames.
    void run(int frames = 1);
    /// Hands `input` to the autoplayer for as long as a match is on, or takes it back with nothing held.
    void autoplay(bool on);

    /// Finishes the start-up if need be, and enters the room. Its first frame has not run.
    void enter(engine::room_id room);
    void start_match(engine::room_id map, gravewick::game_mode mode, int companions);

    gravewick::application& application() { return application_.value(); }
    gravewick::game& game() { return application().game(); }

    recording_mixer mixer;
    scripted_device device;
    memory_storage memory;
    no_network offline;
    scripted_social social;
    engine::input_recorder input;
    std::optional<autoplayer> pilot;

    // What `launch` starts the game with.
    gravewick::configuration config{.platform = gravewick::platform_kind::desktop};
    std::uint64_t seed = 1;
    engine::storage_port* storage = &memory;
    engine::http_port* http = &offline;
    engine::social_port* social_network = &social;

private:
    std::optional<gravewick::application> application_;
};

}  // namespace drive
