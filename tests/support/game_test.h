#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/headless/headless_game.h"

namespace gravewick {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The real game, stepped through real input. Set `config`, `device` and the stored profile, then call `boot`.
class game_test : public testing::Test, public drive::headless_game {
protected:
    /// Launches the game, again if it has run before, and waits for the main menu. The console gets a pad in slot 0.
    void boot();
    void boot(platform_kind platform);
    /// Boots if need be, enters the room and runs its first frame.
    void visit(room_id room);

    match_state& match() { return game().match; }
    profile_state& profile() { return game().profile; }
    template <class T>
    T& one() {
        return game().one<T>();
    }
    template <class T>
    int count() {
        return game().count<T>();
    }

    /// Runs until `done()` holds, and tells whether it did within `limit` frames.
    template <class Condition>
    [[nodiscard]] bool run_until(const Condition& done, int limit = 600) {
        for (int frame = 0; frame < limit && !done(); ++frame) run();
        return done();
    }

    // Each of these is held for one frame and let go in the next. Points are in view coordinates.
    void tap(key which);
    void tap(pad_button button);
    void click(vec2 point, int pointer = 0);
    /// Pushes the left stick for one frame and lets it spring back.
    void flick(vec2 way);
    void press(vec2 point, int pointer = 0);
    void release(int pointer = 0) { input.set_pointer(pointer, false); }
    /// A key a frame, as a keyboard does it.
    void type(std::string_view text);

    /// Puts a value into a save file, for the next start-up or for whoever reads the file in a running game.
    void store(std::string_view section, std::string_view key, double value, std::string_view file = "data.dat");
    void store(std::string_view section, std::string_view key, std::string_view value,
               std::string_view file = "data.dat");
    /// What the file itself holds; empty when it lacks the key.
    std::string stored(std::string_view section, std::string_view key, std::string_view file = "data.dat");

    std::vector<std::string> texts() { return application().picture().texts(); }
    std::vector<std::string> texts_in(colour ink);
    /// Whether some text of the last frame contains `part`.
    bool shows(std::string_view part);
    /// The last frame's drawings of that sprite.
    std::vector<sprite_command> drawn(sprite_id sprite);
    int times_heard(sound_id sound) const;
};

}  // namespace gravewick
