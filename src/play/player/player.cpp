/*
 * Runs the survivor's frame: keys are read, a step moves him or freezes him during a pause,
 * contacts settle landings and bites, the view follows, and draw picks the picture that suits his
 * state. Wounds, revival and death are left to the health member, which is called from the step,
 * the contacts, the timers and the drawing. The gun is a separate object, fetched when needed.
 * Some play happens in draw as well: the second pistol fires and the revive advances as they are
 * drawn.
 */
#include "play/player/player.h"

#include <array>

#include "baked/guns.h"
#include "baked/hud.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "frame/awards/awards.h"
#include "frame/controls/virtual_move_tatti.h"
#include "frame/debug/cheats.h"
#include "frame/debug/quick_save.h"
#include "frame/dialogs/dialogs.h"
#include "play/deployables/landmine.h"
#include "play/effects/jumpcloud.h"
#include "play/effects/shell.h"
#include "play/figure.h"
#include "play/projectiles/bullet.h"
#include "play/sources/fridge.h"
#include "play/weapons/handgun.h"
#include "world/objects/jumper.h"
#include "world/objects/spaceshot.h"
#include "world/terrain.h"
#include "world/waves/door.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr double walk_speed = 4;
constexpr double speed_per_skill = 1.0 / 9;
constexpr double walk_play_speed = 0.5;
constexpr double stored_levels_per_skill = 3;
constexpr int accessory_pay_round = 2;

constexpr int shooting_store_period = 50;
constexpr int award_check_period = 60;
constexpr int footstep_period = 8;
constexpr int kneeling_frames = 40;
constexpr int quick_save_delay = 2;  ///< The round controller and the spawner set up round 1 first.

constexpr std::array<sound_id, 3> footsteps{snd_step1, snd_step2, snd_step3};
constexpr std::array<sound_id, 3> splashes{snd_splash1, snd_splash2, snd_splash3};

sprite_id back_item_of(const handgun& hands) {
    if (hands.blades.saw_shows()) return spr_saw_back;
    if (hands.blades.katana_shows()) return spr_katana_back;
    return hands.sprite == spr_heavygun ? spr_heavygun_back : sprite_id{};
}

}  // namespace

void player::on_create() {
    match().hero = this;
    depth = depths::player;
    sprite = spr_player_stand;
    frame_speed = 0;
    start_kills = profile().kills;
    shooting = stored_marksmanship(game());
    // Skill ids start at 1, so element 0 stays unused. Outside WWZ the loop ends at once and
    // leaves zeros.
    for (int id = 1; id <= skill_count && game().in_mode(game_mode::wwz); ++id) {
        skill_.at(id) = skill_level(game(), skill_id{id}) / stored_levels_per_skill;
    }
    if (!game().in_mode(game_mode::challenge)) unpack_accessories();
    create_controls(game());
    camera.start(game(), position);
    arm(check_awards, award_check_period);
    arm(store_shooting, shooting_store_period);

    match().flyingheads = flying_heads_setting(game());
    const bool game_continue = claim_quick_save(game());
    if (game_continue) {
        arm(restore_quick_save, quick_save_delay);
    } else if (on(platform_kind::console)) {
        dialog_message(game(), "", spr_gamepad_controller);
    }
}

// The fridge is used up at once. The other two are only looked up here, and pay_for_accessories
// takes them from stock later.
void player::unpack_accessories() {
    dual_wield = stock_of(game(), accessory_id::dual_wield) > 0;
    molo = stock_of(game(), accessory_id::molotovs) > 0;
    if (take_from_stock(game(), accessory_id::fridgenator)) create<accessory_fridge>(position);
}

void player::pay_for_accessories() {
    if (!game().has_perk(perk_id::desert_eagle)) take_from_stock(game(), accessory_id::dual_wield);
    take_from_stock(game(), accessory_id::molotovs);
}

// In WWZ a stored level of 9 is a skill of 3, which gives 4 + 3/9, or about 4.33 pixels a frame.
double player::walking_pace() const { return walk_speed + skill(skill_id::runner) * speed_per_skill; }

double player::body_y() const { return walk_bob(sprite, rounded(frame)); }

// The gun is turned by its angle, so it is flipped on y to stay upright when it points left.
void player::face(bool right) { scale.x = one<handgun>().scale.y = right ? 1 : -1; }

void player::kneel_to_revive() {
    reviving = true;
    arm(stand_up, kneeling_frames);
}

// Health's slots come first in the numbering and reach it through the default case. The two
// periodic checks arm themselves again, or they would run once.
void player::on_timer(int slot) {
    switch (slot) {
        case store_shooting:
            store_marksmanship(game(), shooting);
            arm(store_shooting, shooting_store_period);
            break;
        case check_awards:
            player_trophys();
            daily_ingame(game(), {.kills = profile().kills - start_kills, .headshots = headshots});
            arm(check_awards, award_check_period);
            break;
        case stand_up: reviving = false; break;
        case restore_quick_save: load_quick_save(game()); break;
        case spend_accessories: pay_for_accessories(); break;
        default: health.on_timer(slot); break;
    }
}

void player::player_trophys() {
    const std::initializer_list<std::pair<trophy_id, bool>> conditions{
        {trophy_id::popping_heads, headshots >= 100},   {trophy_id::rich, match().money >= 5000},
        {trophy_id::bloodwaster, match().level >= 20},  {trophy_id::back_in_the_grave, profile().kills > 5000},
        {trophy_id::boomstick, match().crawlers >= 50}, {trophy_id::freeman, !exists<door>()},
    };
    for (const auto& [trophy, met] : conditions) {
        if (met) award_trophy(game(), trophy);
    }
}

void player::on_input() {
    keep_cheat_letters_for_typing(game());
    read_weapon_keys();
    read_pause_keys();
    if (in_debug) read_debug_keys(game());
    // The key is tested first, because the second test already takes a mine from stock.
    if (input().pressed(key::g) && take_from_stock(game(), accessory_id::landmine)) create<landmine>(position);
    if (input().pressed(key::h)) {
        quick_save(game());
        game().go_to(map_city);
    }
}

void player::read_weapon_keys() {
    auto& hands = one<handgun>();
    if (input().pressed(key::r) && !on(platform_kind::console)) hands.reloads.reload_pressed();
    if (input().pressed(key::digit1) || input().wheel_down()) hands.change_weapon_slot(weapon_slot::first);
    if (input().pressed(key::digit2) || input().wheel_up()) hands.change_weapon_slot(weapon_slot::second);
    if (input().pressed(key::digit3)) hands.take_katana();
}

void player::read_pause_keys() {
    const bool back = input().pressed(key::backspace) && !on(platform_kind::console);
    if (input().pressed(key::escape) || (!paused() && (back || game().pad().pressed(pad_button::start)))) {
        signals().ask = true;
    }
}

void player::step() {
    // Not before round 2, so that a false start costs nothing.
    if (match().level >= accessory_pay_round && !game().in_mode(game_mode::challenge) &&
        !std::exchange(item_check, true)) {
        // The flag is exchanged last in the condition, so it is set only when the others hold, and
        // the payment is armed once.
        arm(spend_accessories, 1);
    }
    if (immortal) keep_immortal(game());
    if (paused()) {
        freeze();
    } else {
        fall(*this);
        player_moving();
        health.check_for_death();
        keep_clear_of_walls();
        if (on(platform_kind::desktop)) cheats(game());
    }
    // Outside the pause branch, so the spare life and the name prompt are dealt with while play is
    // paused as well.
    health.step();
    if (sprite != spr_player_stand) signals().stand_still = 0;
    position.x = std::max(position.x, map_left_limit);
}

// halt drops the speed for good, so a jump that a pause interrupts goes on as a fall from rest.
void player::freeze() {
    position = previous;
    frame = 0;
    halt(*this);
}

void player::player_moving() {
    // Taken before the sideways move, so a step off a ledge still counts as grounded in this frame
    // and he can jump from it.
    const bool airborne = in_air(*this);
    // Down or kneeling, he gets empty input; gravity still acts on him.
    const walk_input wanted = is_up() && !reviving ? read_walk_input(game()) : walk_input{};
    const double pace = walking_pace();
    // The whole step must be free, so he stops short of a wall instead of closing the last pixels.
    // When both directions are wanted and free, they cancel to 0.
    const bool goes_right = wanted.right && free_at({pace, 0});
    const bool goes_left = wanted.left && free_at({-pace, 0});
    const double moving_speed = (goes_right ? pace : 0) - (goes_left ? pace : 0);
    position.x += moving_speed;
    if (wanted.jump && !airborne && free_at()) set_vspeed(-jump_speed);

    const bool walks = moving_speed != 0;
    const bool strides = walks && one<virtual_move_tatti>().visible;
    if (walks && !airborne) sound_footstep();
    frame_speed = strides ? walk_play_speed : 0;
    if (!strides) frame = 0;
    if (airborne) {
        sprite = spr_player_jump;
    } else if (strides) {
        // Equal means forward: moving left while facing left compares false with false and walks,
        // and moving left while facing right walks backwards.
        sprite = goes_right == (scale.x > 0) ? spr_player_walk : spr_player_walk_back;
    } else {
        sprite = spr_player_stand;
    }
}

void player::sound_footstep() {
    // The timer serves as a lock: its end does nothing but let the next sound through, at most one
    // in 8 frames.
    if (armed(footstep)) return;
    arm(footstep, footstep_period);
    play_sound_at(game(), random().pick(meets<water_block>() ? splashes : footsteps), position);
}

void player::keep_clear_of_walls() {
    const bool near_right = !free_at({wall_gap, 0});
    if (!near_right && free_at({-wall_gap, 0})) return;
    const double away = near_right ? -1 : 1;
    // A sideways move in this frame is taken back. If he did not move and is too close all the
    // same, he is shifted by one pixel a frame. The right side wins when both are near.
    if (position.x != previous.x) {
        position.x = previous.x;
    } else if (free_at({away, 0})) {
        position.x += away;
    }
}

void player::on_outside_room() {
    constexpr std::string_view apology =
        "Somehow, you got yourself out of the frikking map!#Please, report this bug (and map you falled out from)#to "
        "Hollowbeam's facebook page#and we will fix this problem";
    // Asked again in each frame until there is an answer; whichever it is, he goes back to his
    // start.
    if (dialog_message(game(), apology) != dialog_answer::none) place_at(start);
}

void player::collide() {
    // wanted_x is read when the handler is built, before the contact takes his move back. Dust and
    // vibration follow a landing on a floor, not a touch of a wall or ceiling.
    on_contact<solid_parent>([this, wanted_x = position.x](solid_parent&) {
        if (!land_walker(*this, wanted_x)) return;
        play_vibration(game(), haptic::pulse);
        raise_dust(game(), position);
    });
    on_contact<player_solid>([this](player_solid&) { land(*this); });
    on_contact<jumper>([this](const jumper& pad) {
        if (!pad.activated) return;
        set_vspeed(-pad.powerr);
        play_vibration(game(), haptic::thump);
    });
    on_contact<spaceshot>([this](const spaceshot& lift) { lift.carry(*this, spaceshot::ally_seat); });
    on_contact<zombie_parent>([this](zombie_parent& biter) { health.touched_by(biter); });
}

void player::end_step() {
    if (input().held(key::k)) return;
    const auto& hands = one<handgun>();
    camera.follow(game(), position, hands.weapon.is_plain(weapon_id::awp) ? heading(hands.angle) : vec2{});
}

void player::draw(canvas& canvas) {
    const figure look{player_outfit(profile()), hp, scale};
    // Set before the drawing, since the shadow of the gun depends on it.
    one<handgun>().visible = is_up() && !reviving;
    if (!is_up()) {
        // player_moving picks an upright sprite in each running step, so the lying one has to be
        // set again here.
        sprite = spr_player_dead;
        draw_lying(canvas, look, position);
        health.draw_player_dying(canvas);
    } else if (reviving) {
        draw_player_reviving(canvas, look);
    } else {
        player_draw(canvas, look);
    }
}

void player::player_draw(canvas& canvas, const figure& look) {
    const auto& hands = one<handgun>();
    // During a pause player_moving does not run, so a lying or kneeling sprite could outlast his
    // getting up.
    if (sprite == spr_player_dead || sprite == spr_player_reviving) sprite = spr_player_stand;
    if (match().effects) draw_player_shadows(canvas);
    work_second_pistol(canvas, hands);
    canvas.sprite(back_item_of(hands), 0, hands.position, hands.style());
    draw_upright(canvas, look, position, sprite, frame);
}

void player::draw_player_reviving(canvas& canvas, const figure& look) {
    sprite = spr_player_reviving;
    draw_player_shadows(canvas);
    draw_kneeling(canvas, look, position, reva_image);
}

void player::draw_player_shadows(canvas& canvas) const { draw_survivor_shadow(canvas, *this, one<handgun>()); }

/// It runs two frames behind the first, and its shots cost no ammunition.
void player::work_second_pistol(canvas& canvas, const handgun& hands) {
    if (!hands.holds_two_pistols() || hands.throws.shows()) return;
    const double dual_image = std::max(0.0, hands.frame - 2);
    // Frame 3 of the gun is image 1 here, and that is the image that fires. The pause is tested
    // because drawing goes on during it.
    if (rounded(dual_image) == 1 && hands.sprite == spr_handgun && hands.playing() && !paused()) {
        play_sound(game(), snd_handgun);
        create<shell>(position, casing::cartridge);
        bullet::fire_for_player(game(), position);
    }
    canvas.sprite(hands.picture(), dual_image, hands.position + vec2{0, 3},
                  {.scale = hands.scale, .angle = hands.angle, .shift = {8, 0}});
}

}  // namespace gravewick
