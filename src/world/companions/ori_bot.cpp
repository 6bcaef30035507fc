/*
 * Runs one companion from its arrival to its leaving the match. Timers look for enemies, shop,
 * change its mind about where to walk and count down while it is down; step() hands movement to
 * the steering, and end_step() puts the gun in its hand. The dying flag splits its life in two:
 * while it is set, steering, shopping and pads stop, and drawing takes over the job of reviving
 * it. The match's bots counts it until it leaves, alive_bots only while it is not dying.
 */
#include "world/companions/ori_bot.h"

#include "baked/hud.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "frame/awards/awards.h"
#include "frame/controls/dead_buttons.h"
#include "play/player/player.h"
#include "play/sources/fridge.h"
#include "play/sources/weapon_parent.h"
#include "world/companions/bot.h"
#include "world/companions/stand_visits.h"
#include "world/objects/jumper.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int last_hair = 17;
constexpr int last_shirt = 15;
constexpr double leftmost = 170;

constexpr int enemy_period = 10;
constexpr int stuck_period = 2;
constexpr int first_measure = 10;
constexpr int measure_period = 100;
constexpr double latest_first_wander = 100;
constexpr int first_stand_check = 50;
constexpr int fridge_rest = 200;

constexpr double revive_reach = 10;
constexpr int last_round_without_buying = 5;  ///< One sooner for each companion.
constexpr double holding_reach = 20;          ///< From this near, the use key holds its countdown.
constexpr double arrow_distance = 200;
constexpr vec2 arrow_offset{0, 35};
constexpr int floor_arrow_frame = 1;

constexpr double walk_play_speed = 0.5;
constexpr double leaping_frame = 2;

}  // namespace

void ori_bot::on_create() {
    // Leaves before anything is counted or created, so neither match count needs undoing and
    // myhand stays empty.
    if (game().in_mode(game_mode::challenge)) return remove();
    depth = depths::companion;
    sprite = spr_player_stand;
    clothes_ = {random().whole(0, last_hair), random().whole(0, last_shirt)};
    steering.roll_ranges();
    myhand = create<ori_bot_weapon>(position);
    // Must follow roll_ranges(), which picks the value; legs and gun then agree on how far it
    // sees.
    myhand->seeing_range = steering.seeing_range;
    ++match().bots;
    ++match().alive_bots;

    arm(pick_enemy, enemy_period);
    arm(check_stuck, stuck_period);
    arm(check_stands, first_stand_check);
    arm(wander, random().real(latest_first_wander));
    arm(measure, first_measure);
}

void ori_bot::on_destroy() {
    // The gun is an object of its own and would outlive its owner. The test covers a companion
    // removed before it got one.
    if (myhand) myhand->remove();
}

// A timer runs out once, so the repeating jobs arm their own slot again. The fridge's slot does
// not: it just ends the rest that try_fridge() began.
void ori_bot::on_timer(int slot) {
    switch (slot) {
        case pick_enemy: enemy = nearest<zombie_parent>(); return arm(pick_enemy, enemy_period);
        case check_stuck: steering.turn_if_stuck(); return arm(check_stuck, stuck_period);
        case check_stands: buy_better_gun(); return arm(check_stands, stand_check_delay(random()));
        case measure: steering.measure(); return arm(measure, measure_period);
        case wander: return arm(wander, steering.wander());
        case count_down: return count_second();
        case want_fridge: want_to_buy = true; return;
        default: return;
    }
}

void ori_bot::buy_better_gun() {
    const wall_offer* offer = offer_at_hand(game(), *this);
    // With one companion in the match it starts buying at level 5 (5 - 1 = 4 is still too early),
    // with two at level 4.
    if (!offer || match().level <= last_round_without_buying - match().bots) return;
    // The price has to be below the money at hand, so a purchase cannot empty the purse.
    if (offer->cost >= match().money || offer->goodnes <= myhand->goodnes || offer->weapon == myhand->weapon) return;
    match().spend(offer->cost);
    // The magazine keeps what it held before. The new goodnes is set later, by the gun's own
    // step().
    myhand->take(offer->weapon);
    play_sound(game(), snd_buy);
}

void ori_bot::try_fridge(fridge& machine) {
    const auto* stand = nearest<weapon_parent>();
    // The nearest wall weapon serves as the yardstick: if it is worse than the gun in hand, the
    // fridge is left alone. With no wall weapon at all, it is too.
    if (!machine.visible || !want_to_buy || !stand || stand->offer.goodnes < myhand->goodnes) return;
    machine.open_for_companion();
    want_to_buy = false;
    arm(want_fridge, fridge_rest);
}

void ori_bot::on_input() {
    if (input().right_button().pressed && box().contains(pointer().position)) hp = 0;
}

void ori_bot::step() {
    if (paused()) {
        halt(*this);
    } else {
        fall(*this);
        // It goes down only while a zombie lives.
        const bool candie = !dying && enemy;
        // The flag dying is tested again below, so a companion that goes down here is not steered
        // in the same step and keeps the zero speed from go_down().
        if (candie && !is_up()) go_down();
        if (!dying) steering.step(enemy.get());
    }
    position.x = std::max(position.x, leftmost);
    choose_pose();
}

void ori_bot::choose_pose() {
    // Standing leaves the scale alone, so it goes on facing the way it last walked.
    if (steering.dir != ori_dir::standing) scale.x = sign_of(steering.dir);
    if (hspeed() == 0) {
        sprite = spr_player_stand;
        frame = frame_speed = 0;
        return;
    }
    // Speed and facing of the same sign mean walking forwards. At speed -2 with scale 1 the
    // product is -2, so it is backing away.
    sprite = hspeed() * scale.x > 0 ? spr_player_walk : spr_player_walk_back;
    frame_speed = walk_play_speed;
    if (in_air(*this)) frame = leaping_frame;
}

void ori_bot::go_down() {
    dying = true;
    set_hspeed(0);
    --match().alive_bots;
    // The first second is counted after a single frame and the others at full length, so 30
    // seconds last 29 and one frame.
    arm(count_down, 1);
}

void ori_bot::count_second() {
    // Holding the key stops the count but not the timer, which is armed again below and goes on
    // checking.
    const bool count_held = distance_to(one<player>()) < holding_reach && input().held(key::e);
    if (!count_held && !paused()) --time;
    if (time > 0) return arm(count_down, frames_per_second);
    // alive_bots was already lowered in go_down(), so this is the one count left to correct.
    --match().bots;
    remove();
}

void ori_bot::stand_up() {
    award_trophy(game(), trophy_id::medic, trophy_pay::nothing);
    ++match().alive_bots;
    hp = full_health;
    dying = false;
    reva = 0;
    time = countdown_seconds;
    // Otherwise the pending count would run on and take a revived companion out of the match.
    disarm(count_down);
}

void ori_bot::collide() {
    // Comes before the test for dying, so that one that went down in the air still lands.
    on_contact<obstacle>([this](obstacle&) { land(*this); });
    if (dying) return;
    on_contact<bot>([](bot& other) { other.rescue.revaa |= !other.is_up(); });
    on_contact<jumper>([this](jumper& pad) { steering.step_on(pad); });
    on_contact<fridge>([this](fridge& machine) { try_fridge(machine); });
}

void ori_bot::end_step() {
    myhand->position = position + vec2{0, dying ? walker_body.bottom : -walk_bob(sprite, frame)};
    myhand->angle = scale.x > 0 ? 0 : 180;
}

void ori_bot::draw(canvas& canvas) {
    const figure look{clothes_, hp, scale};
    if (dying) {
        draw_lying(canvas, look, position);
        return lie_downed(canvas);
    }
    if (!exists<dead_buttons>()) draw_survivor_shadow(canvas, *this, *myhand);
    draw_upright(canvas, look, position, sprite, frame);
}

/// The player revives it just by standing there.
void ori_bot::lie_downed(canvas& canvas) {
    const auto& hero = one<player>();
    const double gap = distance_to(hero);
    if (gap > arrow_distance && !paused()) {
        canvas.sprite(spr_arrow, floor_arrow_frame, hero.position + arrow_offset,
                      {.angle = direction_to(hero.position, position)});
    }
    // Walking away keeps the progress made so far; stand_up() is what sets it back to 0.
    if (gap >= revive_reach || !hero.is_up()) return;
    reva += revive_per_frame;
    draw_revive_bar(canvas, position, reva);
    if (reva >= revive_complete) stand_up();
}

}  // namespace gravewick
