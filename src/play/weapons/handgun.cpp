/*
 * The player's hands hold two gun slots and a melee weapon, and pass the work on to parts for
 * firing, reloading, blades and throws. Each step updates those parts, reads the controls and then
 * decides which of them the trigger sets off. The sprite and its frame are shared state: the end
 * of a play is told to each part in turn, and then the hands go idle unless a reload or the saw
 * goes on. The held gun is a copy of its slot, so lasting changes must be written to both.
 */
#include "play/weapons/handgun.h"

#include "baked/guns.h"
#include "frame/controls/virtual_tatti.h"
#include "play/player/player.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr int first_reload_check = 2;
constexpr int reload_check_period = 5;
constexpr double gun_expert_divisor = 20;

}  // namespace

player& handgun::owner() const { return one<player>(); }

void handgun::on_create() {
    depth = depths::player;
    ammo.start_ammo();
    throws.stock_up();
    slot1 = {game().has_perk(perk_id::desert_eagle) ? weapon_id::desert_eagle : weapon_id::pistol};
    // No cheat weapon, or an unknown code, leaves the second slot empty.
    slot2 = gun::from_code(game().choices.cheat_weapon).value_or(gun{});
    take_gun_from(weapon_slot::first);
    arm(automatic_reload, first_reload_check);
}

void handgun::stop() {
    frame = 0;
    frame_speed = 0;
    play_speed_.forget();
}

void handgun::show_gun() {
    sprite = weapon.id == weapon_id::chainsaw ? blades.saw_sprite() : row().weapon_sprite;
    stop();
}

/// Whatever the last gun was in the middle of ends here, so that none of it falls on the new one.
void handgun::take_gun_from(weapon_slot slot) {
    usedslot = slot;
    weapon = held_slot();
    show_gun();
    // The play that would have freed the trigger at its end has just been stopped, so it must be
    // freed here.
    canshoot = true;
    trigger.reset();
    reloads.reload = false;
    blades.melee_attack = false;
}

void handgun::change_weapon_slot(weapon_slot slot) {
    // A play that has moved past its first frame blocks the change, and so does any play while the
    // player is dying.
    if (playing() && (frame != 0 || owner().health.dyingg)) return;
    if (slot == weapon_slot::first || !slot2.empty()) take_gun_from(slot);
}

bool handgun::holds_two_pistols() const {
    return owner().dual_wield && weapon.id == weapon_id::pistol && usedslot == weapon_slot::first;
}

sprite_id handgun::picture() const {
    if (throws.shows() && owner().molo) return spr_throw_molotov;
    return sprite == spr_handgun && holds_two_pistols() ? spr_dual_handgun : sprite;
}

// Only the slot and the sprite change; weapon still names the gun that was put away.
void handgun::take_katana() {
    usedslot = weapon_slot::melee;
    sprite = spr_hit_axe;
}

void handgun::receive(weapon_id id) {
    const gun bought{id};
    // The later checks win. A new gun goes into an empty second slot, or there when the katana is
    // out; a gun already held goes back into its own slot instead of being held twice. Otherwise
    // it replaces the gun in hand: with a pistol held and the second slot empty, an Uzi leaves the
    // pistol in place.
    if (slot2.empty() || katana_in_use()) usedslot = weapon_slot::second;
    if (slot1 == bought) usedslot = weapon_slot::first;
    if (slot2 == bought) usedslot = weapon_slot::second;
    replace_held_gun(bought);
    // Comes after the replacement, because row() describes the gun now in hand.
    signals().announce_gun(row().banner);
}

void handgun::receive_loaded(weapon_id id, int reserve) {
    receive(id);
    ammo.bul(id) = row_of(id).ammo.size;
    ammo.clip(id) = reserve;
}

void handgun::replace_held_gun(gun replacement) {
    held_slot() = replacement;
    take_gun_from(usedslot == weapon_slot::second ? weapon_slot::second : weapon_slot::first);
}

void handgun::upgrade_held_gun() {
    weapon.upgraded = true;
    // Without this the upgrade would be lost at the next change of slot, which reads the gun from
    // there.
    held_slot() = weapon;
}

void handgun::max_ammo() {
    ammo.refill_reserves();
    throws.refill_grenades();
}

void handgun::on_animation_end() {
    // A play that ends just as a dialog opens is completed all the same: its end does not come again.
    const sprite_id ended = sprite;
    trigger.on_play_end(ended);
    blades.on_play_end(ended, shooty);
    throws.on_play_end(ended);
    // A reload may need another play, and the saw keeps running; stopping here would cut either
    // short.
    const bool goes_on = reloads.on_play_end(ended) || blades.saw_shows();
    if (goes_on) return;
    stop();
    canshoot = true;
}

void handgun::on_timer(int /*slot*/) {
    // Armed again before the checks, so the timer keeps going through pauses and plays.
    arm(automatic_reload, reload_check_period);
    if (!paused() && !playing() && frame == 0) reloads.reload_if_empty();
}

void handgun::on_input() {
    // Handled ahead of the pause and death checks, so that a swing or the flamethrower's roar also
    // ends when the button is let go then.
    if (input().pointer().released) {
        blades.melee_attack = false;
        trigger.on_release();
    }
    if (paused() || owner().health.died) return;
    if (on(platform_kind::desktop) && input().right_button().pressed && throws.wind_up()) throws.release();
    if (input().pressed(key::q)) throws.throw_bait();
}

void handgun::step() {
    frame_speed = play_speed_.filter(paused(), frame_speed);
    ammo.ammo_roof();
    visible = !owner().health.dyingg;
    reloads.step();
    trigger.step();
    if (!paused() && on(platform_kind::console)) read_gamepad();
    // Must follow trigger.step, which sets frame_speed during a burst and would wipe out the
    // bonus. A gun expert skill of 5 adds 0.25, and reload plays gain as well.
    if (playing()) frame_speed += match().adrenaline + owner().skill(skill_id::gun_expert) / gun_expert_divisor;
    // Applied before the trigger, so that shots leave along the limited angle.
    limit_heavy_aim();

    const bool able = visible && owner().is_up() && !owner().reviving && !reloads.reload && !throws.shows();
    shooty = able && trigger_held();
    // The katana is asked for first, since weapon may still name a chainsaw that was put away. The
    // saw comes before the canshoot check because it cuts for as long as the trigger is held.
    if (shooty && katana_in_use()) {
        blades.swing();
    } else if (shooty && weapon.id == weapon_id::chainsaw) {
        blades.cut();
    } else if (shooty && canshoot) {
        trigger.pull();
    }
    blades.run_engine();
}

void handgun::read_gamepad() {
    const gamepad& pad = game().pad();
    if (pad.pressed(pad_button::x)) reloads.reload_pressed();
    if (pad.pressed(pad_button::y)) {
        const weapon_slot other = usedslot == weapon_slot::first ? weapon_slot::second : weapon_slot::first;
        change_weapon_slot(katana_in_use() ? last_slot : other);
    }
    if (pad.pressed(pad_button::b)) {
        // A second press with the katana out must not store the melee slot, or the way back to the
        // gun would be lost.
        if (!katana_in_use()) last_slot = usedslot;
        take_katana();
    }
    if (owner().health.died) return;
    if (pad.pressed(pad_button::lb)) throws.wind_up();
    // Not the release itself: that may have come during a pause, and the readied grenade blocks the trigger.
    if (!pad.held(pad_button::lb)) throws.release();
    if (pad.pressed(pad_button::rstick)) throws.throw_bait();
}

void handgun::limit_heavy_aim() {
    constexpr double steepest_right = 55;
    constexpr double steepest_left = 135;
    const bool heavy = sprite == spr_heavygun || weapon.is_plain(weapon_id::chainsaw) ||
                       weapon.is_plain(weapon_id::rpg) || weapon.is_plain(weapon_id::dom);
    const bool too_steep = angle > steepest_right && angle < steepest_left;
    // With a heavy gun, 80 degrees becomes 55 and 100 becomes 135; exactly 90 goes left. An
    // upgraded RPG or D.O.M. may point straight up.
    if (heavy && too_steep) angle = angle < 90 ? steepest_right : steepest_left;
}

bool handgun::trigger_held() const {
    if (paused()) return false;
    if (on(platform_kind::touch)) return one<virtual_tatti>().cannshoot;
    return on(platform_kind::desktop) ? input().pointer().held : game().pad().held(pad_button::rb);
}

void handgun::collide() {
    // Contact alone does nothing: a victim is struck only while a melee attack is under way.
    if (!blades.melee_attack || paused()) return;
    on_contact<zombie_parent>([this](zombie_parent& victim) { blades.strike(victim); });
}

void handgun::end_step() {
    // Set at the end of the step, so the gun follows the place the player has reached by then.
    position = owner().position - vec2{0, owner().body_y()};
    limit_heavy_aim();  // The aim stick has turned the gun since the step, and it must be seen to point where it fires.
}

}  // namespace gravewick
