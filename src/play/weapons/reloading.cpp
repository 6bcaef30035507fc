#include "play/weapons/reloading.h"

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/effects/shell.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

/// From this frame of its shot on, the rocket launcher's picture shows the next rocket going in.
constexpr int rocket_gone_frame = 4;

}  // namespace

sprite_id reloading::reload_sprite() const {
    const bool two_pistols = hands_.weapon.id == weapon_id::pistol && hands_.owner().dual_wield;
    return two_pistols ? spr_dual_handgun_reload : hands_.row().reload.sprite;
}

bool reloading::needs_reload() const { return hands_.cur_w_bul() == 0 && hands_.ammo.can_load(hands_.weapon.id); }

void reloading::reload_pressed() {
    const reload_rule& rule = hands_.row().reload;
    const bool free_hands = !hands_.owner().health.dyingg && !hands_.playing() && !hands_.katana_in_use();
    if (!free_hands || !rule.manual || !hands_.ammo.can_load(hands_.weapon.id)) return;
    if (rule.sound_restarts) play_sound(hands_.game(), rule.sound);
    start_play();
    reload = rule.blocks_trigger;
}

void reloading::reload_if_empty() {
    if (!needs_reload()) return;
    start_play();
    if (hands_.row().reload.style == reload_style::shell_by_shell) reload = true;
}

void reloading::start_play() {
    const reload_rule& rule = hands_.row().reload;
    if (hands_.weapon.id == weapon_id::db_shotgun && hands_.sprite != rule.sprite) break_open();
    hands_.play(reload_sprite(), rule.speed);
    if (rule.sound) hands_.game().audio().play_unless_playing(rule.sound);
}

/// Both barrels throw out their shells, spent or not.
void reloading::break_open() {
    for (int barrel = 0; barrel < hands_.row().ammo.size; ++barrel) {
        hands_.game().create<shell>(hands_.position, casing::shotgun_shell);
    }
}

bool reloading::on_play_end(sprite_id ended) {
    // The rocket launcher has no reload of its own: the next rocket goes in during the shot's play.
    if (ended == reload_sprite() || ended == spr_rpg) return load_rounds();
    if (reload) cut_short();
    return false;
}

bool reloading::load_rounds() {
    const weapon_id id = hands_.weapon.id;
    const reload_rule& rule = hands_.row().reload;
    hands_.ammo.load(id);
    if (rule.style == reload_style::shell_by_shell) {
        play_sound(hands_.game(), snd_pump);
        hands_.frame_speed = rule.speed;
        if (hands_.ammo.can_load(id)) return true;
    }
    reload = false;
    hands_.show_gun();
    return false;
}

/// The katana was taken in the middle of it. The trigger stays blocked only if the reload is sure to start again.
void reloading::cut_short() {
    if (hands_.row().reload.drops_magazine && !hands_.weapon.upgraded) {
        hands_.ammo.bul(hands_.weapon.id) = 0;
        hands_.show_gun();
    }
    reload = needs_reload();
}

void reloading::step() {
    if (hands_.weapon.id == weapon_id::rpg) show_launcher_state();
}

void reloading::show_launcher_state() {
    const bool loaded = hands_.cur_w_bul() > 0;
    if (hands_.sprite == spr_rpg_empty && loaded) {
        hands_.show_gun();
        hands_.canshoot = true;
    }
    const bool shot_is_over = !hands_.playing() || rounded(hands_.frame) >= rocket_gone_frame;
    if (hands_.sprite == spr_rpg && hands_.noammo() && shot_is_over) {
        hands_.sprite = spr_rpg_empty;
        hands_.stop();
    }
}

}  // namespace gravewick
