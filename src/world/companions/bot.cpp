#include "world/companions/bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "baked/fonts.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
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
constexpr double letter_width = 0.5;  ///< Of the name font's em, a little more than its widest letters take.

double name_half_width(const bot& companion) {
    return 0.5 * letter_width * mainosfont.size * static_cast<double>(companion.name.size());
}

/// How many lines above its usual place a companion's name goes. Companions often stand on one spot, so each
/// takes the lowest line that no name of an earlier one covers there.
int name_line(game& game, const bot& me) {
    struct placed {
        vec2 at;
        double half_width;
        int line;
    };
    std::vector<placed> earlier;
    for (const bot& each : game.all<bot>()) {
        const double half_width = name_half_width(each);
        const auto covers = [&](int line) {
            return std::ranges::any_of(earlier, [&](const placed& name) {
                return name.line == line && std::abs(name.at.x - each.position.x) < name.half_width + half_width &&
                       std::abs(name.at.y - each.position.y) < mainosfont.line_height;
            });
        };
        int line = 0;
        while (covers(line)) ++line;
        if (&each == &me) return line;
        earlier.push_back({each.position, half_width, line});
    }
    return 0;
}

}  // namespace

void bot::on_create() {
    body = companion_body;
    depth = depths::companion;
    sprite = spr_player_stand;
    frame_speed = 0;
    sight.roll_distances();
    steering.pick_first_way();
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
    if (!offer || offer->goodnes <= mygun->goodnes || mygun->goodnes > match().level) return;
    mygun->goodnes = offer->goodnes;
    mygun->take(offer->weapon);
    play_sound(game(), snd_buy);
}

void bot::try_fridge(fridge& machine) {
    if (!machine.visible || !wanna_change || machine.goodnes < mygun->goodnes) return;
    machine.open_for_companion();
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
    sight.check_enemy();
    steering.step();
}

void bot::collide() {
    on_contact<spaceshot>([this](const spaceshot& lift) { lift.carry(*this, spaceshot::ally_seat); });
    on_contact<search_player>([this](const search_player& scout) { steering.jump |= scout.heads_straight_up(); });
    on_contact<jumper>([this](jumper& pad) { steering.step_on(pad); });
    on_contact<fridge>([this](fridge& machine) { try_fridge(machine); });
    on_contact<player_solid>([this](player_solid&) { land(*this, whole_drop); });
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
    can_be_attacked = false;
    arm(recover_from_bite, bite_rest);
    biter.bite();
    --hp;
    if (!is_up()) --match().alive_bots;
}

void bot::end_step() {
    mygun->position = position - vec2{0, walk_bob(sprite, frame)};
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
        mygun->visible = false;
        draw_lying(canvas, look(), position);
        rescue.lie_downed(canvas);
        if (removed()) return;
        arrows_.draw_help_me_arrow(canvas);
    }
    const vec2 lift{0, mainosfont.line_height * name_line(game(), *this)};
    text_shadowed(canvas, name, position + name_offset - lift, {.font = mainosfont, .align = text_align::centre});
}

void bot::draw_on_its_feet(canvas& canvas) {
    choose_pose();
    mygun->visible = !reviving;
    if (match().effects) draw_survivor_shadow(canvas, *this, *mygun);
    if (reviving) return bot_draw_reviving(canvas);
    draw_upright(canvas, look(), position, sprite, frame);
}

void bot::bot_draw_reviving(canvas& canvas) const { draw_kneeling(canvas, look(), position, kneeling_hand_frame); }

}  // namespace gravewick
