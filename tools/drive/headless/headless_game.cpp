/*
 * Runs the application frame by frame on the ports held here, with input from the caller or the
 * pilot. launch must come first, as application() throws while there is none.
 */
#include "drive/headless/headless_game.h"

#include "baked/rooms.h"

namespace drive {

void headless_game::launch() {
    application_.reset();
    application_.emplace(config, engine::ports{mixer, device, *storage, *http, *social_network}, seed);
}

void headless_game::run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The pilot writes into input before take empties it, so its wishes count in this same
        // frame.
        if (pilot) pilot->play(game(), input);
        application().run_frame(input.take());
    }
}

void headless_game::autoplay(bool on) {
    if (on == pilot.has_value()) return;
    input.release_all();
    if (on) {
        pilot.emplace();
    } else {
        pilot.reset();
    }
}

void headless_game::enter(engine::room_id room) {
    while (game().room() == gravewick::room_startup) run();
    game().enter(room);
}

void headless_game::start_match(engine::room_id map, gravewick::game_mode mode, int companions) {
    game().choices.gamemode = mode;
    game().choices.botti = companions;
    enter(map);
}

}  // namespace drive
