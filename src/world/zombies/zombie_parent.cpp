#include "world/zombies/zombie_parent.h"

#include "baked/hud.h"
#include "baked/sounds.h"
#include "frame/debug/debug_check_text.h"
#include "play/effects/one_shots.h"
#include "play/figure.h"
#include "play/physics.h"
#include "play/player/player.h"
#include "play/projectiles/meat_bait.h"
#include "world/gore/gore_chunk.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/terrain.h"
#include "world/waves/spawners.h"
#include "world/ways.h"
#include "world/zombies/way_in.h"

namespace gravewick {
namespace {

constexpr int bite_period = 10;
constexpr int wander_period = 100;
constexpr int measure_period = 12;

// Frames after its arrival.
constexpr int first_measure = 5;
constexpr int first_choice = 10;
constexpr int first_wander = 25;
constexpr int relocation_delay = 60;

// In pixels, and in frames of its walk.
constexpr int least_stagger = 3;
constexpr int most_stagger = 6;

constexpr double frost_slowing = 1.5;
constexpr double step_height = 8;
constexpr double cramped_step_height = 2;
constexpr double wall_reach = 5;
constexpr double pad_bonus = 1;
constexpr double catch_up_margin = 100;
constexpr double catch_up_speed = 10;

constexpr double stuck_radius = 20;
constexpr double lost_distance = 500;
constexpr double near_spot = 60;
constexpr int astray_after = 25 * frames_per_second;
constexpr int time_per_approach = 10 * frames_per_second;

constexpr double head_hit_damage = 2;
constexpr double perk_head_hit_damage = 3;
constexpr double plain_bounty = 10;
constexpr double bounty_per_greed = 2;
constexpr int blast_kill_xp = 2;
constexpr int kill_points = 10;
constexpr int fewest_chunks = 3;
constexpr int most_chunks = 5;

}  // namespace

void zombie_parent::rise(double full_hp, double pace) {
    body = rect{sprite->mask.left, walker_body.top, sprite->mask.right, walker_body.bottom};
    depth = depths::zombie;
    hp = start_hp = full_hp;
    speedi = prevspeedi = pace;

    const int wait = random().whole(least_stagger, most_stagger);
    place_at(position - vec2{static_cast<double>(wait), 0});
    frame = wait;
    arm(wander, first_wander);
    arm(first_relocation, relocation_delay);
    arm(measure, first_measure);
    arm(choose_target, first_choice);
}

ally_parent& zombie_parent::target() {
    if (!enemy) enemy = one<player>();
    return *enemy;
}

void zombie_parent::freeze() {
    if (std::exchange(frozen, true)) return;
    speedi /= frost_slowing;
    prevspeedi /= frost_slowing;
}

void zombie_parent::bite() {
    play_sound_at(game(), snd_bite, position);
    dir = zombie_dir::standing;
    canattack = false;
    arm(bite_cooldown, bite_period);
}

void zombie_parent::turn_toward(double x, double slack) {
    if (x > position.x + slack) dir = zombie_dir::right;
    if (x < position.x - slack) dir = zombie_dir::left;
}

void zombie_parent::on_timer(int slot) {
    switch (slot) {
        case bite_cooldown:
            canattack = true;
            one<player>().health.being_attacked = false;
            break;
        case wander:
            if (!in_view() && !is_astray()) dir = random().one_of({zombie_dir::left, zombie_dir::right});
            arm(wander, wander_period);
            break;
        case measure:
            dt_to_enemy = distance_to(target());
            arm(measure, measure_period);
            break;
        case choose_target: pick_target(); break;
        case first_relocation: relocate_if_lost(); break;
        case relocate: move_to_spawn_spot_near_player(); break;
        default: break;
    }
}

void zombie_parent::pick_target() {
    const int period = retarget_period();
    enemy = {};
    if (period == 0) return;
    auto* closest = nearest<ally_parent>();
    enemy = closest && closest->is_up() ? closest : furthest<ally_parent>();
    arm(choose_target, period);
}

void zombie_parent::relocate_if_lost() {
    if (in_view()) return;
    const auto& hero = one<player>();
    const bool stuck = distance(position, start) < stuck_radius;
    if (!stuck && distance_to(hero) <= lost_distance) return;
    if (const instance* spot = entrance_nearest(game(), stuck ? position : hero.position)) place_at(spot->position);
}

void zombie_parent::move_to_spawn_spot_near_player() {
    const auto& hero = one<player>();
    const instance* spot = entrance_nearest(game(), hero.position);
    const bool on_its_way = is_closing_in_on(hero);
    if (in_view() || !spot) return;
    const bool outside = !in_room(game(), position);
    // The spawner that stands in for a map without live spots is everybody's nearest, so it is nobody's own.
    const bool at_own_spot = spot == nearest<spawn_spot>();
    const bool well_placed = at_own_spot || on_its_way || distance(box(), spot->position) <= near_spot;
    if (outside || (!well_placed && !is_astray() && !view().contains(spot->position))) {
        place_at(spot->position);
        gap_at_last_check = distance_to(hero);
    }
}

/// Since the last check. Without this, the last of a round, put on a spawner far out of sight, would be put back
/// there at every check, before it could ever come into view.
bool zombie_parent::is_closing_in_on(const instance& hero) {
    const double gap = distance_to(hero);
    const std::optional<double> before = std::exchange(gap_at_last_check, gap);
    return before && gap < *before - stuck_radius;
}

bool zombie_parent::is_astray() const { return frames_unseen >= astray_after; }

/// The spot nearest the player may lie on another storey, with no way from there to him. So that no round waits for
/// ever, one that has not seen him for long is put just out of sight on his own floor, on each side in turn.
void zombie_parent::search() {
    if (++frames_unseen < astray_after + time_per_approach || in_view()) return;
    frames_unseen = astray_after;
    approach_side = -approach_side;
    if (const std::optional<way_in> way = find_way_in(game(), *body, one<player>().position, approach_side)) {
        place_at(way->place);
        set_vspeed(0);
        turn_toward(position.x + way->heading);
    }
}

void zombie_parent::on_outside_room() {
    if (one<player>().in_debug) debug_text(game(), "OUTSIDE MAP!?");
    arm(relocate, 1);
}

void zombie_parent::walk() {
    if (dir == zombie_dir::standing) return set_speed(0);
    const double way = sign_of(dir);
    set_hspeed(way * speedi);
    scale.x = way * girth;
}

/// Backs off by the step that it is about to take, so it rises up the side of the block.
void zombie_parent::climb_steps(double reach) {
    for (const double way : {1, -1}) {
        if (hspeed() * way <= 0 || !meets<climb_solid>({way * reach, 0})) continue;
        const bool low_ceiling = meets<solid_parent>({0, -step_height});
        const vec2 heave{-way * speedi, low_ceiling ? -cramped_step_height : -step_height};
        if (low_ceiling && meets<solid_parent>({0, heave.y})) continue;
        if (low_ceiling) set_vspeed(0);
        position += heave;
    }
}

bool zombie_parent::is_lured() const { return exists<meat_bait>(); }

void zombie_parent::turn_at_walls() {
    const double reach = std::max(wall_reach, speedi);
    for (const double way : {1, -1}) {
        if (!meets<solid>({way * reach, 0})) continue;
        dir = way > 0 ? zombie_dir::left : zombie_dir::right;
        const vec2 back{-way * wall_reach, 0};
        if (!meets<solid_parent>(back)) position += back;
        if (meets<solid>({hspeed(), 0})) set_hspeed(0);
    }
}

void zombie_parent::stand_still() {
    halt(*this);
    frame_speed = 0;
}

/// Far outside the view it hurries, so that nobody waits for stragglers.
void zombie_parent::adjust_pace() {
    const rect near = view().grown(catch_up_margin);
    speedi = position.x < near.left || position.x > near.right ? catch_up_speed : prevspeedi;
}

void zombie_parent::collide() {
    on_contact<solid_parent>([this, wanted_x = position.x](solid_parent&) { land_walker(*this, wanted_x); });
    on_contact<jumper>([this](const jumper& pad) {
        if (pad.launches_pursuers()) set_vspeed(-(pad.powerr + pad_bonus));
    });
    on_contact<spaceshot>([this](const spaceshot& lift) { lift.carry(*this, spaceshot::zombie_seat); });
}

void zombie_parent::count_blast_kill() {
    count_kill(game());
    earn_xp(game(), blast_kill_xp);
}

void zombie_parent::lose_hp_to_grenade(double damage) {
    hp -= damage;
    if (!is_dead()) return;
    count_blast_kill();
    if (!match().bloodandgore) create<zombie_splatter>(position);
    blow_apart();
}

/// Shells and bait count their kills in WWZ alone, and one hit point early.
void zombie_parent::count_early_blast_kill() {
    if (game().in_mode(game_mode::wwz) && hp <= 1) count_blast_kill();
}

void zombie_parent::lose_hp_to_shell(double damage) {
    hp -= damage;
    if (is_dead()) blow_apart();
    count_early_blast_kill();
}

void zombie_parent::lose_hp_to_bait(double damage) {
    count_early_blast_kill();
    hp -= damage;
}

void zombie_parent::blow_apart() {
    died_in_xplode = true;
    if (match().bloodandgore) burst_into_gore(game(), position, random().whole(fewest_chunks, most_chunks));
}

void zombie_parent::lose_hp_to_head_hit() {
    hp -= game().has_perk(perk_id::headshot) ? perk_head_hit_damage : head_hit_damage;
}

double zombie_parent::bounty() const {
    return plain_bounty + bounty_per_greed * one<player>().skill(skill_id::greed) - match().bots;
}

void zombie_parent::settle_death() {
    one<player>().health.being_attacked = false;
    match().points += kill_points;
}

void zombie_parent::draw_body(canvas& canvas) const {
    constexpr double shadow_drop = 6;
    if (match().effects) draw_shadow(canvas, *this, shadow_drop);
    canvas.sprite(sprite, frame, on_its_feet(*this), style());
}

void zombie_parent::draw_frost(canvas& canvas) const {
    constexpr double frost_alpha = 0.6;
    if (frozen)
        canvas.sprite(sprite, frame, on_its_feet(*this), {.scale = scale, .tint = colours::aqua, .alpha = frost_alpha});
}

void zombie_parent::draw_health_bar(canvas& canvas, double height) const {
    enum bar_frame { trough, fill };
    constexpr double half_width = 34;
    constexpr double thickness = 0.5;
    constexpr double fill_alpha = 0.6;
    const vec2 corner = position - vec2{half_width, height};
    canvas.sprite(spr_xp_bar, trough, corner, {.scale = {1, thickness}});
    canvas.sprite(spr_xp_bar, fill, corner, {.scale = {1, thickness}, .tint = colours::dark_grey});
    canvas.sprite(spr_xp_bar, fill, corner,
                  {.scale = {std::max(0.0, hp / start_hp), thickness}, .tint = colours::green, .alpha = fill_alpha});
}

}  // namespace gravewick
