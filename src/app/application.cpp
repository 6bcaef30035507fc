/*
 * Owns the running game and replaces it with a new one, seeded from the old, whenever a frame's
 * outcome is a restart.
 */
#include "app/application.h"

#include "app/repertoire.h"
#include "frontend/online/highscores.h"

namespace gravewick {

application::application(configuration config, const ports& ports, std::uint64_t seed)
    : config_(std::move(config)), ports_(ports), saves_(ports.storage, ports.device) {
    start(seed);
}

void application::start(std::uint64_t seed) {
    // The old game is destroyed before its successor is built, so the two never share the ports
    // and the save area.
    game_.reset();
    game_ = std::make_unique<gravewick::game>(game_repertoire(), ports_, saves_, seed, config_);
    game_->highscore_send = highscore_send;
    game_->enter(game_repertoire().rooms.front());
}

void application::run_frame(const input_frame& input) {
    if (ended_) return;
    const stage::outcome outcome = game_->run_frame(input, picture_);
    // The seed is drawn before start() destroys the game that supplies it.
    if (outcome == stage::outcome::restart) start(game_->random().next());
    ended_ = outcome == stage::outcome::ended;
}

}  // namespace gravewick
