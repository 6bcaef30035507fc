#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "baked/sounds.h"
#include "frame/awards/awards.h"
#include "support/match_test.h"

namespace gravewick {

/// The arena, with a profile that owns every trophy: so only what a test is after pays anything.
class world_test : public match_test {
protected:
    /// The round is under way: its banner has gone, and no tank is due.
    void begin_round(int round, game_mode mode = game_mode::survival) {
        begin(mode);
        match().level = round;
        match().next_boss = 0;
        match().signals.new_round = false;
        own_all_but({});
        mixer.played.clear();
    }

    void own_all_but(std::initializer_list<trophy_id> open) {
        profile().trophy.fill(true);
        for (const trophy_id id : open) profile().trophy.at(code_of(id)) = false;
        paid();
    }

    /// The VOK-Points that have reached the file since the last call.
    int paid() {
        const int balance = std::atoi(stored("rank", "points").c_str());
        return balance - std::exchange(balance_, balance);
    }

    void expect_trophy(int id, int points, std::string_view banner) {
        EXPECT_EQ(stored("trophys", std::to_string(id)), "1") << banner;
        EXPECT_EQ(paid(), points) << banner;
        run(25);
        EXPECT_THAT(texts(), Contains(banner));
    }

    template <class Condition>
    int frames_until(const Condition& done, int limit = 1000) {
        int frames = 0;
        for (; frames < limit && !done(); ++frames) run();
        return frames;
    }

    void kill(zombie_parent& victim) {
        victim.hp = 0;
        run();
    }
    void use() {
        tap(key::e);
        run(5);
    }
    void pause() { tap(key::escape); }
    void resume() {
        tap(key::backspace);
        ASSERT_FALSE(game().paused());
    }
    /// Puts the player there, and lets the view come to rest on him.
    void go_to(vec2 point) {
        hero().place_at(point);
        game().view_corner = point - view_centre;
        run(2);
    }

private:
    int balance_ = 0;
};

}  // namespace gravewick
