/*
 * on_create settles type, look, pace and hit points and counts the zombie in; on_destroy counts it
 * out, and the spawners depend on that balance. In between, step removes the dead and walks the
 * living toward their target, while timers drive bleeding, spitting and blast damage. look_ holds
 * the current set of pictures and doubles as state: when its animation ends, a spitter lets go of
 * its spit, and a zombie whose look has a crawls_as becomes a crawler.
 */
#include "world/zombies/zombie.h"

#include <array>

#include "baked/sounds.h"
#include "baked/zombies.h"
#include "frame/awards/awards.h"
#include "play/effects/one_shots.h"
#include "play/player/player.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/gore/blood.h"
#include "world/gore/flying_parts.h"
#include "world/gore/gore_chunk.h"
#include "world/gore/headshotdead_zombie.h"
#include "world/terrain.h"
#include "world/zombies/spit.h"

namespace gravewick {
namespace {

constexpr double unshielded_speed = 3;
constexpr int unique_odds = 25;
constexpr int rare_odds = 150;
constexpr double rare_toughness = 3;
constexpr double rare_haste = 1.2;
constexpr double rare_size = 1.1;

constexpr double blown_apart_hp = -10;
constexpr blast_toll by_grenade{.reach = 2, .damage = 5};
constexpr blast_toll by_shell{.reach = 1, .damage = 5};
constexpr blast_toll by_bait{.reach = 5, .damage = 5};
constexpr double leg_share = 0.1;  ///< Of the round's hit points.
constexpr double air_kill_height = 16;
constexpr int groan_odds = 5;
constexpr int fat_chunks = 5;
constexpr int retarget_frames = 60;
constexpr int relocation_frames_per_zombie = 20;

// Of one that has lost its head.
constexpr double blood_loss = 0.2;
constexpr int first_bleed = 5;
constexpr double longest_bleed_gap = 6;
constexpr vec2 neck_wound{0, -5};
constexpr double straight_up = 90;
constexpr int neck_drops = 20;

constexpr double stride_per_frame = 5;  ///< Pixels walked in one frame of the walk.
constexpr double nearest_spit = 25;
constexpr double furthest_spit = 200;
constexpr int first_spit = 30;
constexpr double shortest_spit_rest = 120;
constexpr double longest_spit_rest = 150;

constexpr std::array cloth_colours{colours::white,  colours::red,  colours::green,    colours::navy,
                                   colours::yellow, colours::grey, colours::dark_grey};
constexpr std::array<sound_id, 6> groans{snd_groan1, snd_groan2, snd_groan3, snd_groan4, snd_groan5, snd_groan6};

double pace_of_round(game& game) {
    constexpr std::array first_paces{1.0, 1.5};
    constexpr std::array gain_from_round{std::pair(0.5, 5), std::pair(0.6, 10)};
    double pace = game.random().pick(first_paces);
    // The gains add up: from round 10 a first pace of 1.0 becomes 2.1, and 1.5 becomes 2.6.
    for (const auto& [gain, round] : gain_from_round) pace += game.match.level >= round ? gain : 0;
    return pace;
}

double hp_of_round(const match_state& match) {
    constexpr double rounds_per_extra_point = 3;
    // Round 8 with one companion gives 8 + 1 + 3 = 12, as 8 / 3 rounds to 3.
    return match.level + match.bots + rounded(match.level / rounds_per_extra_point);
}

int count_fatsos(game& game) {
    int fatsos = 0;
    for (const zombie& each : game.all<zombie>()) fatsos += each.type == zombie_type::fat ? 1 : 0;
    return fatsos;
}

}  // namespace

void zombie::on_create() {
    ++match().active_zombies;
    ++match().total_zombies;
    random().reseed();
    type = wanted_ ? *wanted_ : choose_zombie_type(game(), count_fatsos(game()));
    dress();

    const zombie_type_row& row = row_of(type);
    double pace = row.speed.value_or(pace_of_round(game()));
    // Toughness multiplies only the round's points; a row with its own hp is taken as it stands.
    double full_hp = row.hp.value_or(hp_of_round(match()) * row.toughness);
    if (random().one_in(rare_odds)) {
        // This must follow dress(), which would choose the colours anew. draw lays no dye over
        // white cloth, so the lime tint shows on the whole figure.
        colori = pants = colours::white;
        tint = colours::lime;
        scale = uniform(rare_size);
        pace *= rare_haste;
        full_hp *= rare_toughness;
    }
    rise(full_hp, pace);
    // Taken from the round's plain points, so neither a tough type nor a rare one has stronger
    // legs.
    leghp = hp_of_round(match()) * leg_share;
    shield = type == zombie_type::swat;

    arm(bleed, first_bleed);
    if (type == zombie_type::spitter) arm(try_to_spit, first_spit);
    if (type == zombie_type::doctor) {
        dir = zombie_dir::right;
        play_sound(game(), snd_evil_laught);
    }
}

void zombie::dress() {
    const bool civilian = type == zombie_type::civilian;
    uniikki = civilian && random().one_in(unique_odds);
    wear(civilian ? choose_civilian_look(game(), uniikki) : *row_of(type).look);
    // A unique look keeps the colours it has, since dye is meant for the common clothes.
    if (uniikki) return;
    colori = random().pick(cloth_colours);
    pants = random().pick(cloth_colours);
}

void zombie::wear(const zombie_look& look) {
    // Only the address is kept, so the look must outlive the zombie: pass an entry of a lasting
    // table, not a temporary.
    look_ = &look;
    // A look without a headless picture goes on showing the whole one.
    sprite = headless && look.headless ? look.headless : look.whole;
}

/// The doctor is after the money, which only the player has.
int zombie::retarget_period() const {
    return match().alive_bots > 0 && type != zombie_type::doctor ? retarget_frames : 0;
}

void zombie::on_timer(int slot) {
    switch (slot) {
        case bleed: return lose_blood();
        case try_to_spit: return start_spitting();
        case blast_damage: return take_blast_damage();
        default: return zombie_parent::on_timer(slot);
    }
}

void zombie::step() {
    if (paused()) {
        stand_still();
        return adjust_pace();
    }
    // This comes before the test for death, which would remove the zombie and end the step.
    if (hp <= blown_apart_hp) blow_apart();
    if (is_dead()) return remove();
    // Counted down here and not by a timer, so it stands still during a pause. The wait grows with
    // the crowd: 12 on the map make it 240 steps. The zombie counts itself, so the wait is at
    // least 20.
    if (--alarmi5 <= 0) {
        arm(relocate, 1);
        const int active_zombieamount = game().count<zombie_parent>();
        alarmi5 = relocation_frames_per_zombie * active_zombieamount;
    }

    // A look without a speed of its own follows the walk, so that the feet keep up with the
    // ground: at a speedi of 2.5 the picture advances half a frame.
    frame_speed = look_->play_speed.value_or(speedi / stride_per_frame);
    fall(*this);
    walk();
    climb_steps(speedi + 2);
    chase<solid_parent>();
    if (type == zombie_type::crazy) jump_at_target();
    turn_at_walls();
    // Only one still heading left is turned, so a zombie that is already on its way back keeps its
    // direction.
    if (position.x < map_left_limit && dir == zombie_dir::left) dir = zombie_dir::right;
    adjust_pace();
}

void zombie::jump_at_target() {
    constexpr double reach = 50;
    constexpr double jump_speed = 8;
    constexpr double headroom = 60;
    // Two who stand on one floor may be a fraction of a pixel apart.
    const bool below_it = target().position.y < position.y - 1 && dt_to_enemy < reach;
    // Height grows downward, so the negative speed lifts it. The space 60 pixels up must be free
    // one cell to the left and to the right, and it must be standing on something.
    if (below_it && !in_air(*this) && free_at({-terrain_cell, -headroom}) && free_at({terrain_cell, -headroom}))
        set_vspeed(-jump_speed);
}

void zombie::on_animation_end() {
    // release_spit puts the row's usual look back, so the next line already reads that one.
    if (look_ == &spitting_look) release_spit();
    if (!look_->crawls_as) return;
    ++match().crawlers;
    legless = true;
    body = spr_crawler_mask.mask;
    if (!headless) scale = uniform(1);
    // look_ is still the old look when its crawls_as is read, and wear carries a lost head over to
    // the new one.
    wear(*look_->crawls_as);
}

void zombie::start_spitting() {
    // Rearmed before the tests, so a try that fails is followed by another.
    arm(try_to_spit, random().real(shortest_spit_rest, longest_spit_rest));
    const bool in_range = dt_to_enemy > nearest_spit && dt_to_enemy < furthest_spit;
    if (!in_range || is_lured() || !line_clear_of<solid_parent>(target().position)) return;
    wear(spitting_look);
    // The spit leaves when this animation ends, so it has to run from its first picture.
    frame = 0;
    speedi = 0;
}

void zombie::release_spit() {
    create<spit>(position - vec2{0, neck_height}, direction_to(position, target().position));
    wear(*row_of(type).look);
}

bool zombie::hits_head(const instance& shot) const {
    // A bullet must all but touch this point: so small a head is seldom hit.
    constexpr vec2 skull{0, -16};
    constexpr double graze = 1;
    switch (row_of(type).head) {
        case head_zone::above_neck: return is_head_high(shot.position);
        case head_zone::pinpoint: return at_most(distance(shot.box(), position + skull), graze);
        case head_zone::none: return false;
    }
    return false;
}

bool zombie::take_head_hit(const instance& shot) {
    if (!hits_head(shot)) return false;
    // A hit on the head costs points even after the head is gone; the exchange below lets only the
    // first take it off and answer true.
    lose_hp_to_head_hit();
    if (std::exchange(headless, true)) return false;
    create<bloodyhead>({position.x, shot.position.y}, look_->head, tint);
    // The same look is worn again because headless has changed, and wear chooses the picture by
    // it.
    wear(*look_);
    return true;
}

void zombie::take_leg_hit() {
    if (type != zombie_type::civilian || uniikki || !look_->splits_into) return;
    // With 12 points to the round leghp starts at 1.2: the first hit leaves 0.2, and the second
    // leaves -0.8 and splits the body.
    if (above(--leghp, 0) || is_dead()) return;
    wear(*look_->splits_into);
    frame = 0;
}

void zombie::take_blast_damage() {
    const auto in_the_open = [this](const instance* blast) {
        return blast && line_clear_of<solid_parent>(blast->position);
    };
    // It outlasts its death while play is paused, and must not be counted again by each pulse of the blast.
    if (paused() && is_dead()) return;
    if (in_the_open(blast_within<grenade>(by_grenade.reach))) lose_hp_to_grenade(by_grenade.damage);
    if (in_the_open(blast_within<grenade2>(by_shell.reach))) lose_hp_to_shell(by_shell.damage);
    // Unlike the other two, the bait needs no clear line, so walls give no cover from it.
    if (blast_within<meat_bait>(by_bait.reach)) lose_hp_to_bait(by_bait.damage);
}

void zombie::lose_blood() {
    // The timer runs from birth and rearms itself before the tests, so bleeding starts by itself
    // once the head is gone. Without bloodandgore no points are lost either.
    arm(bleed, random().real(1, longest_bleed_gap));
    if (!headless || !match().bloodandgore) return;
    hp -= blood_loss;
    if (visible) spurt_blood(game(), position + neck_wound, straight_up, neck_drops);
}

void zombie::drop_shield() {
    shield = false;
    create<swat_shield>(position);
    speedi = prevspeedi = unshielded_speed;
}

void zombie::draw(canvas& canvas) {
    constexpr double bar_height = 46;
    draw_body(canvas);
    for (const auto& [cloth, dye] :
         {std::pair(look_->clothes.torso_sprite, colori), std::pair(look_->clothes.pants_sprite, pants)}) {
        if (dye != colours::white) canvas.sprite(cloth, frame, on_its_feet(*this), {.scale = scale, .tint = dye});
    }
    draw_frost(canvas);
    // Tested before the shield is drawn, so it is not shown in the frame in which it falls. In
    // round 12 it goes at 12 hit points.
    if (shield && hp <= match().level) drop_shield();
    if (shield) canvas.sprite(spr_swat_shield, 0, on_its_feet(*this), {.scale = scale});
    if (type == zombie_type::doctor) draw_health_bar(canvas, bar_height);
}

void zombie::on_destroy() {
    // These undo the two increments of on_create, whatever removed the zombie. zombie_spawn starts
    // the next round once total_zombies is down to 0.
    --match().active_zombies;
    --match().total_zombies;
    // A zombie can also be removed alive, as make_room in the tank does, and that earns no trophy.
    if (type == zombie_type::doctor && is_dead()) award_trophy(game(), trophy_id::my_money);
    if (in_air(*this) && free_at({0, air_kill_height})) award_trophy(game(), trophy_id::air_kill);
    settle_death();
    leave_rewards();
    if (random().one_in(groan_odds)) play_sound_at(game(), random().pick(groans), position);
    if (visible && in_view()) leave_remains();
}

void zombie::leave_rewards() {
    create<money_drop>(position, money_kind::coin, bounty());
    create<money_drop>(position, money_kind::banknote, bounty());
    maybe_drop_powerup(game(), position, one<player>().skill(skill_id::luck));
}

void zombie::leave_remains() {
    if (type == zombie_type::doctor) create<poof>(position);
    if (type == zombie_type::fat) burst_into_gore(game(), position, fat_chunks);
    // A look without a corpse leaves none, and neither does a death in an explosion.
    if (look_->corpse.whole && !died_in_xplode) {
        create<headshotdead_zombie>(position, look_->corpse, scale, headless).dye(tint, colori, pants);
    }
    create<blood_on_wall>(position);
}

}  // namespace gravewick
