/*
 * Gathers the game, the match and the rig's records into one JSON object with its keys in a fixed
 * order. `describe` makes the entry of one instance, leaving out what that instance lacks, and
 * `take_state` adds the totals around them. Reading the state also changes the rig, because the
 * records of sounds and device calls are moved out.
 */
#include "drive/state_report.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "drive/match_probe.h"

namespace drive {
namespace {

using json = nlohmann::ordered_json;

/// Without a decimal point when it is whole.
json amount(double value) {
    // 50.0 becomes 50, while 50.5 stays as it is. Below this limit a whole double fits the integer
    // exactly; infinity fails the test and is never cast.
    constexpr double exact_up_to = 1e15;
    if (value == std::floor(value) && std::abs(value) < exact_up_to) return static_cast<std::int64_t>(value);
    return value;
}

json describe(engine::instance& subject) {
    // The position does not pass through `amount`: an x of 10 is written 10.0, a box edge of 10 is
    // written 10.
    json entry{
        {"id", subject.id()}, {"kind", subject.kind_name()}, {"x", subject.position.x}, {"y", subject.position.y}};
    if (subject.has_box()) {
        const engine::rect box = subject.box();
        entry["box"] = {amount(box.left), amount(box.top), amount(box.right), amount(box.bottom)};
    }
    entry["visible"] = subject.visible;
    // An instance without a sprite still has the key, with an empty name.
    entry["sprite"] = subject.sprite ? subject.sprite->name : "";
    if (const std::optional<double> hp = read_hp(subject)) entry["hp"] = amount(*hp);
    return entry;
}

}  // namespace

json take_state(headless_game& rig, int frames_run) {
    gravewick::game& game = rig.game();
    const gravewick::match_state& match = game.match;
    // Outside a match the three weapon fields are 0 rather than absent.
    const weapon_reading held = read_weapon(game).value_or(weapon_reading{});
    json instances = json::array();
    for (engine::instance& each : game.instances()) instances.push_back(describe(each));

    json state;
    state["frame"] = frames_run;
    state["room"] = game.room()->name;
    state["ended"] = rig.application().ended();
    state["view"] = {game.view_corner.x, game.view_corner.y};
    state["ask_question"] = game.paused() ? 1 : 0;
    state["level"] = match.level;
    state["money"] = amount(match.money);
    state["points"] = amount(match.points);
    state["bots"] = match.bots;
    state["alive_bots"] = match.alive_bots;
    state["total_zombies"] = match.total_zombies;
    state["active_zombies"] = match.active_zombies;
    state["unactive_zombies"] = match.unactive_zombies;
    state["weapon"] = held.weapon;
    state["cur_w_bul"] = held.cur_w_bul;
    state["cur_w_clip"] = held.cur_w_clip;
    state["instances"] = std::move(instances);
    state["texts"] = rig.application().picture().texts();
    // `exchange` leaves an empty list behind, so a sound is reported once. The same goes for the
    // three lists after it.
    state["sounds"] = std::exchange(rig.mixer.played, {});
    state["haptics"] = std::exchange(rig.device.haptics, {});
    state["message_boxes"] = std::exchange(rig.device.message_boxes, {});
    state["urls"] = std::exchange(rig.device.urls, {});
    return state;
}

}  // namespace drive
