/*
 * Ties the parts of one companion together and gives them their turns: each step falls, sees to a
 * downed player, looks for enemies, homes and last of all steers by what was decided. Contacts ask
 * for jumps, start revives or cost health. The parts work on shared state here: health,
 * `reviving`, the gun and the scout. Drawing also advances play, since a downed companion's revive
 * and bleed-out run in it and may remove it.
 */
#include "world/companions/bot.h"

#include <cmath>

#include "baked/fonts.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "engine/text.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "play/effects/jumpcloud.h"
#include "play/player/player.h"
#include "play/projectiles/meat_bait.h"
#include "play/sources/fridge.h"
#include "world/companions/search_player.h"
#include "world/companions/stand_visits.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

/// A little shorter than the player, or its stronger jump would hit a low ceiling just short of a step.
constexpr rect companion_body{walker_body.left, walker_body.top + 3, walker_body.right, walker_body.bottom};

constexpr int first_stand_check = 60;
constexpr int fridge_rest = 800;
constexpr int bite_rest = 2;

constexpr double walk_play_speed = 0.4;
constexpr double kneeling_hand_frame = 1;
constexpr vec2 name_offset{0, -44};
constexpr double letter_share = 0.6;  ///< Of the em: wider than most letters, so that names are never too close.
constexpr double letters_between_names = 1;

}  // namespace

void bot::on_create() {
    body = companion_body;
    depth = depths::companion;
    sprite = spr_player_stand;
    frame_speed = 0;
    sight.roll_distances();
    steering.pick_first_way();
    // The gun must exist before the first step, where check_enemy() writes to it without asking.
    mygun = create<bot_weapon>(position);
    ++match().alive_bots;
    arm(check_stands, first_stand_check);
}

void bot::on_destroy() {
    if (mygun) mygun->remove();
}

void bot::on_timer(int slot) {
    if (slot == recover_from_bite) can_be_attacked = true;
    if (slot == want_fridge) wanna_change = true;
    if (slot == check_stands) {
        take_better_gun();
        arm(check_stands, stand_check_delay(random()));
    }
}

/// It outgrows a gun only in the round that matches the gun's goodness.
void bot::take_better_gun() {
    const wall_offer* offer = offer_at_hand(game(), *this);
    // With a gun of goodness 2 and an offer of 4 it keeps its gun in round 1 and trades from round
    // 2 on. The offer's own goodness is not held against the round.
    if (!offer || offer->goodnes <= mygun->goodnes || mygun->goodnes > match().level) return;
    mygun->goodnes = offer->goodnes;
    mygun->take(offer->weapon);
    play_sound(game(), snd_buy);
}

void bot::try_fridge(fridge& machine) {
    if (!machine.visible || !wanna_change || machine.goodnes < mygun->goodnes) return;
    machine.open_for_companion();
    // Contact may last for many frames, so the wish is dropped until the timer brings it back.
    wanna_change = false;
    arm(want_fridge, fridge_rest);
}

void bot::on_input() {
    if (input().pressed(key::space) && one<player>().in_debug) place_at(one<player>().position);
}

void bot::step() {
    if (paused()) {
        frame_speed = 0;
        return halt(*this);
    }
    arrows_.bob();
    fall(*this);
    rescue.revive_player();
    // Homing needs the fresh `see_enemy` and distance to the player, and steering follows a scout
    // that homing may just have sent out, so these three keep their order.
    sight.check_enemy();
    homing.step();
    steering.step();
}

void bot::collide() {
    on_contact<spaceshot>([this](const spaceshot& lift) { lift.carry(*this, spaceshot::ally_seat); });
    on_contact<search_player>([this](const search_player& scout) { steering.jump |= scout.heads_straight_up(); });
    on_contact<jumper>([this](jumper& pad) { steering.step_on(pad); });
    on_contact<fridge>([this](fridge& machine) { try_fridge(machine); });
    on_contact<player_solid>([this](player_solid&) { land(*this); });
    // The x is captured once, before the first solid is handled, so each solid touched in this
    // frame is judged by the same one.
    on_contact<solid_parent>([this, wanted_x = position.x](solid_parent&) {
        if (land_walker(*this, wanted_x)) raise_dust(game(), position);
    });
    on_contact<bot>([this](bot& other) { rescue.touched_by(other); });
    on_contact<player>([this](player& hero) { rescue.touched_by(hero); });
    on_contact<zombie_parent>([this](zombie_parent& biter) { suffer_bite(biter); });
}

void bot::suffer_bite(zombie_parent& biter) {
    const bool bites = biter.canattack && biter.type != zombie_type::doctor && !paused() && !exists<meat_bait>();
    if (!bites || !is_up() || !can_be_attacked) return;
    // Cleared at once, so of several zombies touching it in one frame only the first gets its
    // bite.
    can_be_attacked = false;
    arm(recover_from_bite, bite_rest);
    biter.bite();
    --hp;
    // It was up before this bite, so the count drops once for each fall. stand_up() adds it back,
    // and bleeding out leaves the count alone.
    if (!is_up()) --match().alive_bots;
}

void bot::end_step() {
    mygun->position = position - vec2{0, walk_bob(sprite, frame)};
    // The gun turns by its angle, so its flip goes on the y scale. bot_weapon::step() reads from
    // the sign which way it faces.
    mygun->scale.y = scale.x;
    if (input().held(key::l)) ease_view_toward(game(), position);
}

void bot::choose_pose() {
    const bool walks = steering.dir != bot_dir::standing;
    scale.x = sign_of(steering.look_dir);
    if (reviving) {
        sprite = spr_player_reviving;
    } else if (vspeed() != 0 && !meets<spaceshot>()) {
        sprite = spr_player_jump;
    } else if (walks) {
        sprite = steering.dir == steering.look_dir ? spr_player_walk : spr_player_walk_back;
    } else {
        sprite = spr_player_stand;
    }
    frame_speed = walks && !paused() ? walk_play_speed : 0;
}

void bot::draw(canvas& canvas) {
    if (is_up()) {
        draw_on_its_feet(canvas);
        if (!one<player>().is_up()) arrows_.draw_help_u_arrow(canvas);
    } else {
        sprite = spr_player_dead;
        // Hiding the gun also silences it, as it fires only while visible.
        mygun->visible = false;
        draw_lying(canvas, look(), position);
        rescue.lie_downed(canvas);
        // It may just have bled out.
        if (removed()) return;
        arrows_.draw_help_me_arrow(canvas);
    }
    draw_name(canvas);
}

/// Companions are drawn in the order in which they came, so those before it have placed their names already.
void bot::draw_name(canvas& canvas) {
    const auto covers_an_earlier_name = [this] {
        for (const bot& other : game().all<bot>()) {
            if (&other == this) return false;
            if (name_covers(other)) return true;
        }
        return false;
    };
    // Each frame starts from the lowest place. After each lift the earlier names are tested anew,
    // since clearing one may run into another.
    name_lines_up = 0;
    while (covers_an_earlier_name()) ++name_lines_up;
    text_shadowed(canvas, verbatim(name), {position.x, name_top()}, {.font = mainosfont, .align = text_align::centre});
}

double bot::name_top() const { return position.y + name_offset.y - name_lines_up * mainosfont.line_height; }

bool bot::name_covers(const bot& other) const {
    const double letter = letter_share * mainosfont.size;
    const double letters = static_cast<double>(count_characters(name) + count_characters(other.name)) / 2;
    // Names are centred, so they meet at half their joint length. Names of 5 and 7 letters give (6
    // + 1) * 0.6, or 4.2 times the font size.
    const double reach = (letters + letters_between_names) * letter;
    return std::abs(position.x - other.position.x) < reach &&
           std::abs(name_top() - other.name_top()) < mainosfont.line_height;
}

void bot::draw_on_its_feet(canvas& canvas) {
    // Chosen anew at each draw, which also takes the dead sprite off one that was revived.
    choose_pose();
    mygun->visible = !reviving;
    if (match().effects) draw_survivor_shadow(canvas, *this, *mygun);
    if (reviving) return bot_draw_reviving(canvas);
    draw_upright(canvas, look(), position, sprite, frame);
}

void bot::bot_draw_reviving(canvas& canvas) const { draw_kneeling(canvas, look(), position, kneeling_hand_frame); }

}  // namespace gravewick
