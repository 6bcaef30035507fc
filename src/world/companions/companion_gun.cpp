#include "world/companions/companion_gun.h"

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/effects/shell.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/grenade2.h"

namespace gravewick {
namespace {

/// How a weapon handles for a companion. Its pictures, shot and magazine are those of the weapon table.
struct handling {
    weapon_id id;
    double damage;  ///< Of each bullet or pellet.
    double shot_speed;
    bool ejects;
    double reload_speed;
    sound_id reload_sound{};
    sprite_id reload_sprite{};  ///< Where the weapon table has none: the player's minigun never reloads.
    bool fires = true;
};

// clang-format off
constexpr std::array<handling, 12> handlings{{
    // weapon, damage, shot speed, casing, reload speed and sound
    {weapon_id::minigun,          0,   0,    false, 0.2, snd_reload2, spr_heavygun_reload, false},
    {weapon_id::pistol,           1,   0.7,  true,  0.5, snd_reload1},
    {weapon_id::uzi,              0.5, 2.1,  true,  0.5, snd_reload1},
    {weapon_id::shotgun,          2,   0.6,  false, 0.5},
    {weapon_id::rifle,            7,   0.4,  true,  0.2, snd_reload3},
    {weapon_id::grenade_launcher, 0,   0.5,  false, 0.2, snd_reload4},
    {weapon_id::ak47,             2,   0.95, true,  0.4, snd_reload3},
    {weapon_id::auto_shotgun,     2,   0.6,  false, 0.5},
    {weapon_id::rpk,              1,   0.85, true,  0.5, snd_reload2},
    {weapon_id::mp5,              1,   1.8,  true,  0.5, snd_reload1},
    {weapon_id::db_shotgun,       2,   0.6,  false, 0.4},
    {weapon_id::famas,            1,   1,    true,  0.6, snd_reload1},
}};
// clang-format on

const handling& handling_of(weapon_id id) { return row_in(handlings, id); }

bool loads_shell_by_shell(weapon_id id) { return row_of(id).reload.style == reload_style::shell_by_shell; }

sprite_id reload_sprite_of(weapon_id id) {
    const sprite_id own = handling_of(id).reload_sprite;
    return own ? own : row_of(id).reload.sprite;
}

}  // namespace

companion_gun::companion_gun() {
    depth = depths::companion;
    // What it cannot fire comes empty: the older companion loads a minigun that it is given, and that is all.
    for (const handling& each : handlings) bul[each.id] = each.fires ? row_of(each.id).ammo.size : 0;
    come_to_rest();
}

void companion_gun::come_to_rest() {
    sprite = row_of(weapon).weapon_sprite;
    frame = frame_speed = 0;
    play_speed_.forget();
    canshoot = true;
    canclick = false;
}

void companion_gun::take(weapon_id id) {
    weapon = id;
    come_to_rest();
}

void companion_gun::arm_with(weapon_id id) {
    take(id);
    bul[id] = row_of(id).ammo.size;
}

void companion_gun::work_the_pump(double at_frame, sound_id sound) {
    if (!canclick || below(frame, at_frame)) return;
    canclick = false;
    create<shell>(position, casing::shotgun_shell);
    play_sound_at(game(), sound, position);
}

void companion_gun::ai_shoot() {
    if (!canshoot || cur_w_bul() == 0 || !handling_of(weapon).fires) return;
    const shot_rule& shot = row_of(weapon).shot;
    --bul[weapon];
    canshoot = false;
    canclick = weapon == weapon_id::shotgun;
    frame = shot.first_frame;
    frame_speed = handling_of(weapon).shot_speed;
    play_sound_at(game(), shot.sound, position);
    if (handling_of(weapon).ejects) create<shell>(position, casing::cartridge);
    fire_projectiles();
}

void companion_gun::fire_projectiles() {
    const projectile fires = row_of(weapon).shot.fires;
    if (fires == projectile::shell) return grenade2::fire(game(), position, angle, false);

    const bool pellets = fires == projectile::pellets;
    for (int left = pellets ? bullet::pellets_per_shot : 1; left > 0; --left) {
        bullet& fired = bullet::fire(game(), position, angle, shooter_kind::companion);
        fired.damage = handling_of(weapon).damage;
        if (pellets) fired.scatter_as_pellet();
    }
}

/// It cuts into the last shot's play, and goes on from the frame which that has reached.
void companion_gun::start_reload() {
    const handling& rule = handling_of(weapon);
    sprite = reload_sprite_of(weapon);
    frame_speed = rule.reload_speed;
    canshoot = false;
    if (rule.reload_sound) audio().play_unless_playing(rule.reload_sound);
}

int companion_gun::take_from_reserve() { return loads_shell_by_shell(weapon) ? 1 : row_of(weapon).ammo.size; }

/// True if the reload goes round again. After the last shell it does so once more, and finds the magazine full.
bool companion_gun::load_rounds() {
    if (cur_w_bul() >= row_of(weapon).ammo.size) return false;
    const int rounds = take_from_reserve();
    bul[weapon] += rounds;
    if (rounds == 0 || !loads_shell_by_shell(weapon)) return false;
    play_sound_at(game(), snd_shotgun_reload, position);
    frame = 0;
    return true;
}

void companion_gun::on_animation_end() {
    const bool goes_on = sprite == reload_sprite_of(weapon) && load_rounds();
    if (!goes_on) come_to_rest();
}

}  // namespace gravewick
