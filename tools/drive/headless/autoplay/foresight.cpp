/*
 * Predicts where a walk or jump would bring the player, without moving him in the game. Each
 * simulated frame combines walked for the horizontal step with gravity, collisions and launch pads
 * in next_frame; outcome repeats this until the body comes to stand or time runs out. Doors do not
 * block the simulated body, but the first one met is reported with the landing, so the caller can
 * take it into account.
 */
#include "drive/headless/autoplay/foresight.h"

#include <array>

#include "play/physics.h"
#include "play/player/player.h"
#include "world/objects/jumper.h"
#include "world/waves/door.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr int longest_flight = 150;

constexpr std::array<manoeuvre, 12> rightward{{
    {.way = 1, .until = 4},
    {.way = 1, .until = 2},
    {.way = 1, .until = 4, .afterwards = 1},
    {.way = 1, .until = 4, .afterwards = -1},
    {.way = 1, .jump = true, .until = longest_flight},
    {.way = 1, .jump = true, .until = 10},
    {.way = 1, .jump = true, .until = 17},
    {.way = 1, .jump = true, .until = 24},
    {.way = 1, .jump = true, .from = 6, .until = longest_flight},
    {.way = 1, .jump = true, .from = 13, .until = longest_flight},
    {.way = 1, .jump = true, .from = 20, .until = longest_flight},
    {.way = 1, .jump = true, .from = 10, .until = 17},
}};

// Each move is followed by its mirror image, with afterwards turned round too, which makes 24 from
// the 12. The loop works on a copy, so rightward keeps its values.
constexpr auto both_ways = [] {
    std::array<manoeuvre, 2 * rightward.size()> all;
    for (std::size_t index = 0; manoeuvre move : rightward) {
        all.at(index++) = move;
        move.way = -move.way;
        move.afterwards = -move.afterwards;
        all.at(index++) = move;
    }
    return all;
}();

}  // namespace

std::span<const manoeuvre> manoeuvres() { return both_ways; }

foresight::foresight(game& game, pads others, const jumper* paid)
    : game_(game), pace_(game.one<player>().walking_pace()) {
    for (const jumper& pad : game.all<jumper>()) {
        // A paid pad counts even while it is inactive. The pointers are kept, so the pads must
        // outlive this object.
        if (&pad == paid || (others == pads::as_they_are && pad.activated)) launchers_.push_back(&pad);
    }
}

const fixture* foresight::wall_at(vec2 position) const {
    return game_.fixtures().any(walker_body.moved(position), [](const fixture& each, const rect&) {
        return each.is_solid && &each.own_kind() != &door::kind;
    });
}

const jumper* foresight::launcher_at(vec2 position) const {
    for (const jumper* pad : launchers_) {
        if (pad->box().overlaps(walker_body.moved(position))) return pad;
    }
    return nullptr;
}

bool foresight::can_stand_at(vec2 position) const {
    return position.x >= map_left_limit && free_at(position) && stands({position});
}

// A step that would end within wall_gap of a wall is not taken. If he could not move at all, he is
// nudged one pixel away where there is room: at x 100 with a wall close on the right, he goes to
// 99.
double foresight::walked(vec2 from, int way) const {
    const vec2 to = free_at(from, {way * pace_, 0}) ? from + vec2{way * pace_, 0} : from;
    const bool near_right = !free_at(to, {player::wall_gap, 0});
    if (!near_right && free_at(to, {-player::wall_gap, 0})) return to.x;
    const double away = near_right ? -1 : 1;
    return to == from && free_at(from, {away, 0}) ? from.x + away : from.x;
}

body_state foresight::next_frame(body_state body, int way, bool jump) const {
    const vec2 from = body.position;
    const bool airborne = free_at(from, {0, 1});
    // The limit applies before gravity is added, so the speed can exceed fastest_fall by one
    // frame's gravity.
    body.vspeed = std::min(body.vspeed, fastest_fall) + (airborne ? usual_gravity : 0);
    if (jump && !airborne) body.vspeed = -player::jump_speed;
    body.position = {std::max(map_left_limit, walked(from, way)), from.y + body.vspeed};

    if (!free_at(body.position)) {
        const double step = body.vspeed;
        const fixture* floor = step > 0 ? wall_at(from + vec2{0, step}) : nullptr;
        // Rebuilding the body from its position alone also resets its speed. A fall blocked only
        // at the new x keeps the sideways step but not the drop.
        body = {{step > 0 && !floor ? body.position.x : from.x, from.y}};
        // He is let down just as far as the floor: with a step of 8 and the floor 3 below his
        // feet, he sinks by 3.
        if (floor) body.position.y += std::clamp(floor->box().top - walker_body.bottom - from.y, 0.0, step);
    }
    // The pad has the last word on speed, so it launches him even after a landing has reset it.
    if (const jumper* pad = launcher_at(body.position)) body.vspeed = -pad->powerr;
    return body;
}

std::optional<landing> foresight::outcome(body_state body, const manoeuvre& move) const {
    landing result;
    bool flew = !stands(body);
    while (result.frames < longest_flight) {
        body = next_frame(body, move.way_at(result.frames), move.jump && result.frames == 0);
        ++result.frames;
        if (!result.through) result.through = game_.overlapping<door>(walker_body.moved(body.position));
        if (!stands(body)) {
            flew = true;
        } else if (flew || move.jump || result.frames >= move.until) {
            result.position = body.position;
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace drive
