/*
 * Decides how to fight from the state of the game in the current frame, and keeps no state between
 * calls. Aiming, changing weapon and throwing therefore spread over several frames: the same call
 * is repeated, and it holds back the shot or the press until the hands are ready. Distances to a
 * victim are measured to its position, while aim and line of sight go to its head.
 */
#include "drive/headless/autoplay/tactics.h"

#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "world/terrain.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr double gun_range = 230;
constexpr double flame_range = 120;
constexpr double blade_range = 45;
constexpr double safe_distance = 90;
constexpr double pressing_distance = 150;
constexpr double crown_to_brow = 12;
constexpr double aim_tolerance = 12;
constexpr double look_ahead = 24;

constexpr int crowd_size = 4;
constexpr double crowd_radius = 60;
constexpr double lob_angle = 20;
constexpr double blast_clearance = 110;

vec2 head_of(const zombie_parent& victim) { return {victim.position.x, victim.box().top + crown_to_brow}; }

bool is_aimed(const handgun& hands, double aim) { return std::abs(turn_between(hands.angle, aim)) < aim_tolerance; }

double range_of(const handgun& hands) {
    if (!hands.uses_ammo()) return blade_range;
    return hands.weapon.id == weapon_id::flamethrower ? flame_range : gun_range;
}

action action_for(weapon_slot slot) {
    if (slot == weapon_slot::melee) return action::katana;
    return slot == weapon_slot::first ? action::first_gun : action::second_gun;
}

}  // namespace

const zombie_parent* choose_victim(game& game) {
    const vec2 eye = game.one<handgun>().position;
    const zombie_parent* victim = nullptr;
    // Starting at the gun's range leaves out whatever stands 230 or more away; each find then
    // narrows the search to what is nearer.
    double nearest = gun_range;
    for (const zombie_parent& each : game.all<zombie_parent>()) {
        const double away = distance(eye, each.position);
        if (away >= nearest || each.is_dead() || game.line_meets<solid_parent>(eye, head_of(each))) continue;
        victim = &each;
        nearest = away;
    }
    return victim;
}

int rounds_for(const handgun& hands, gun weapon) {
    if (weapon.empty() || weapon.id == weapon_id::chainsaw) return 0;
    const weapon_row& row = row_of(weapon.id);
    // For whole_charge weapons a clip unit is a full load: bul 10, clip 3 and size 30 make 100
    // rounds. For the other styles the same counts make 13.
    const int rounds_per_unit = row.reload.style == reload_style::whole_charge ? row.ammo.size : 1;
    return hands.ammo.bul(weapon.id) + hands.ammo.clip(weapon.id) * rounds_per_unit;
}

// The second slot wins when both guns are loaded. rounds_for gives 0 for a chainsaw, hence the
// separate checks for it, and a gun without rounds is passed over.
weapon_slot best_slot(const handgun& hands) {
    if (rounds_for(hands, hands.slot2) > 0) return weapon_slot::second;
    if (rounds_for(hands, hands.slot1) > 0 || hands.slot1.id == weapon_id::chainsaw) return weapon_slot::first;
    return hands.slot2.id == weapon_id::chainsaw ? weapon_slot::second : weapon_slot::melee;
}

intent handle_weapon(game& game, weapon_slot slot, const zombie_parent* victim) {
    const auto& hands = game.one<handgun>();
    const bool at_rest = !hands.playing() && !hands.throws.shows();
    intent wanted;
    if (victim) wanted.aim = direction_to(hands.position, head_of(*victim));

    // With the wrong slot in hand he still aims but does not fire, and he asks for the change once
    // no animation or throw is running.
    if (slot != hands.usedslot) {
        if (at_rest) wanted.press = action_for(slot);
    } else if (victim) {
        const double away = distance(hands.position, victim->position);
        // Closer than 45 he strikes without waiting for the aim. Beyond that he must be within 12
        // degrees and in the weapon's range, so a flamethrower stays quiet at 150.
        wanted.fire = away < blade_range || (is_aimed(hands, *wanted.aim) && away < range_of(hands));
    } else if (at_rest && hands.uses_ammo() && hands.row().reload.manual && hands.ammo.can_load(hands.weapon.id)) {
        // Integer division: a magazine of 30 is refilled at 15 or fewer, one of 7 at 3 or fewer.
        if (hands.cur_w_bul() <= hands.row().ammo.size / 2) wanted.press = action::reload;
    }
    return wanted;
}

bool worth_a_grenade(game& game, const zombie_parent& victim) {
    const auto& hands = game.one<handgun>();
    if (hands.throws.grenades == 0 || distance(hands.position, victim.position) < pressing_distance) return false;
    int crowd = 0;
    for (const zombie_parent& each : game.all<zombie_parent>()) {
        // The victim is at distance 0 from itself and counts too, so three others around it make a
        // crowd.
        if (distance(each.position, victim.position) < crowd_radius) ++crowd;
    }
    return crowd >= crowd_size || victim.is_boss();
}

intent lob_grenade(game& game, const zombie_parent& victim) {
    const auto& hands = game.one<handgun>();
    // Angles are in degrees: 20 to the right, and its mirror image 160 to the left.
    const double lob = victim.position.x > hands.position.x ? lob_angle : 180 - lob_angle;
    const bool ready = !hands.playing() && !hands.throws.shows() && is_aimed(hands, lob);
    return {.aim = lob, .press = ready ? action::grenade : action::none};
}

std::optional<intent> flee_grenade(game& game) {
    const auto& hero = game.one<player>();
    const auto* danger = game.nearest<grenade>(hero.position);
    if (!danger || hero.immortal || distance(danger->position, hero.position) > blast_clearance) return std::nullopt;
    const int away = danger->position.x > hero.position.x ? -1 : 1;
    // He jumps if something solid blocks him 24 units ahead.
    return intent{.walk = away, .jump = !hero.free_at({away * look_ahead, 0})};
}

// Without a gun nothing is pressing: a blade reaches 45, and backing off to 90 would keep the
// victim out of its reach.
bool is_pressing(game& game, const zombie_parent& victim) {
    const auto& hero = game.one<player>();
    const bool armed = game.one<handgun>().uses_ammo();
    return !hero.immortal && armed && distance(hero.position, victim.position) < pressing_distance;
}

intent keep_distance(game& game, const zombie_parent& victim) {
    const auto& hero = game.one<player>();
    if (distance(hero.position, victim.position) > safe_distance) return {};
    const int away = victim.position.x > hero.position.x ? -1 : 1;
    // Probes his body 24 units ahead and just over two cells lower. Meeting something solid there
    // means the floor goes on, or drops by no more than two cells.
    const bool floor_goes_on = !hero.free_at({away * look_ahead, 2 * terrain_cell + 1});
    const auto is_another = [&](const zombie_parent& each) { return &each != &victim; };
    const bool runs_into_another =
        game.overlapping<zombie_parent>(hero.box().moved({away * look_ahead, 0}), is_another);
    if (!floor_goes_on || runs_into_another) return {};
    // Blocked at his own height but free one cell higher is a step that a jump clears; at a taller
    // wall he just keeps walking.
    const bool at_a_step = !hero.free_at({away * look_ahead, 0}) && hero.free_at({away * look_ahead, -terrain_cell});
    return {.walk = away, .jump = at_a_step};
}

}  // namespace drive
