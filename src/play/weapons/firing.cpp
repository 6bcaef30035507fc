/*
 * A pull of the trigger spends a round, creates the projectiles, gives sound and recoil, and
 * starts the gun's play. What comes later hangs on that play: step runs bursts and the pump while
 * it lasts, and on_play_end lets the D.O.M. strike and the rifle speed up. The gun, its ammunition
 * and its animation belong to handgun, which calls all of this and reads canshoot to decide on the
 * next pull.
 */
#include "play/weapons/firing.h"

#include <array>

#include "baked/guns.h"
#include "baked/sounds.h"
#include "play/effects/shell.h"
#include "play/effects/upgraded_shell.h"
#include "play/player/player.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/flame.h"
#include "play/projectiles/grenade2.h"
#include "play/weapons/handgun.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr int burst_length = 3;
constexpr int burst_gap = 2;
constexpr double burst_play_speed = 1.005;
constexpr double full_auto_famas_speed = 1.3;
constexpr double rifle_speed_gain = 0.15;
constexpr double dom_damage = 100;
constexpr double dom_shake = 15;

struct flame_jet {
    double speed;
    int frames;
};
// The faster a flame leaves, the shorter it burns.
constexpr std::array<flame_jet, 3> flame_jets{{{10, 15}, {8, 18}, {5, 19}}};

}  // namespace

void firing::pull() {
    const gun weapon = hands_.weapon;
    hands_.owner().camera.shake_angle = hands_.angle;
    int& magazine = hands_.ammo.bul(weapon.id);
    // The RPG alone also refuses while any play is running.
    if (magazine == 0 || (weapon.id == weapon_id::rpg && hands_.playing())) return;

    // The FAMAS pays for its burst shot by shot, and nothing for the pull.
    if (!weapon.is_plain(weapon_id::famas)) --magazine;
    fire_projectiles();
    give_feedback();
    // Without a play canshoot stays true, so a held flamethrower fires, and spends a round, on
    // every step.
    if (weapon.id != weapon_id::flamethrower) start_play();
}

void firing::start_play() {
    const gun weapon = hands_.weapon;
    const shot_rule& shot = hands_.row().shot;
    // Set again when the play ends, or when another gun is taken.
    hands_.canshoot = false;
    hands_.frame_speed = weapon.is_upgraded(weapon_id::famas) ? full_auto_famas_speed : shot.speed;
    // Stays 0 for a plain rifle, as only the upgraded one adds to it.
    if (weapon.id == weapon_id::rifle) hands_.frame_speed += rifle_speed;
    if (shot.first_frame != 0) hands_.frame = shot.first_frame;

    canclick = weapon.id == weapon_id::shotgun;
    dom_charging_ = weapon.id == weapon_id::dom;
    burst = bursts() ? burst_length : 0;
    // The next step counts this down to 0 and fires the burst's first shot; the other two follow
    // at two-step intervals.
    burst_wait_ = 1;
}

bool firing::bursts() const {
    // The upgraded FAMAS is left out: it fires on without bursts, at a faster play.
    return hands_.weapon.is_plain(weapon_id::famas) || hands_.weapon.is_upgraded(weapon_id::pistol);
}

const bullet_rule& firing::round_in_use() const {
    const weapon_row& row = hands_.row();
    // Most of the upgrade can lie in the table: a row without an upgraded round keeps firing its
    // usual one.
    return hands_.weapon.upgraded && row.upgraded_round ? *row.upgraded_round : row.round;
}

void firing::fire_projectiles() {
    const bullet_rule& round = round_in_use();
    switch (hands_.row().shot.fires) {
        case projectile::none: break;
        case projectile::bullet: fire_bullet(round); break;
        case projectile::pellets: fire_pellets(round); break;
        case projectile::pellets_and_blade:
            // The pellets use a default rule, because the row's own round describes the blade that
            // the fallthrough fires next.
            fire_pellets(bullet_rule{});
            play_sound_at(hands_.game(), snd_shotgun, hands_.position);
            [[fallthrough]];
        case projectile::blade: fire_bullet(round).set_direction(hands_.angle); break;
        case projectile::shell: grenade2::fire(hands_.game(), hands_.position, hands_.angle, true); break;
        case projectile::flames: fire_flames(); break;
    }
}

// Returns the new bullet so that callers can still turn it, scatter it or mark it.
bullet& firing::fire_bullet(const bullet_rule& round) {
    bullet& shot = bullet::fire_for_player(hands_.game(), hands_.position + vec2{0, round.below_hands});
    shot.form = round.form;
    // A rule that says nothing about zombies keeps the value the bullet was created with.
    shot.own_hp = round.zombies.value_or(shot.own_hp);
    shot.bounce_hp = round.walls;
    return shot;
}

void firing::fire_pellets(const bullet_rule& round) {
    for (int made = 0; made < bullet::pellets_per_shot; ++made) {
        bullet& pellet = fire_bullet(round);
        pellet.scatter_as_pellet();
        pellet.legdamage = true;
    }
}

void firing::fire_flames() {
    for (const flame_jet& jet : flame_jets) {
        auto& fire = hands_.game().create<flame>(hands_.position, flame_source::flamethrower);
        fire.launch(hands_.angle, jet.speed);
        fire.burn_for(jet.frames);
        if (hands_.weapon.upgraded) fire.make_upgraded();
    }
}

void firing::give_feedback() {
    game& game = hands_.game();
    const shot_rule& shot = hands_.row().shot;
    double& shake = hands_.owner().camera.shake;
    // Kicks are negative shake. From a shake of -3, a kick of 2 gives -5 if kicks add up and -2 if
    // each replaces the last.
    if (shot.kick != 0) shake = (shot.kicks_add_up ? shake : 0) - shot.kick;
    if (shot.ejects) game.create<shell>(hands_.position, *shot.ejects);

    // The upgraded pistol is heard through its burst, and the flamethrower is one long roar.
    const bool roaring = shot.fires == projectile::flames && game.audio().playing(shot.sound);
    if (shot.sound && shot.effect && !roaring && !hands_.weapon.is_upgraded(weapon_id::pistol)) {
        play_sound_at(game, shot.sound, hands_.position);
        play_vibration(game, *shot.effect);
    }
    if (hands_.sprite == spr_reload_flamethower) game.audio().stop(snd_flamethower);
}

void firing::on_release() { hands_.game().audio().stop(snd_flamethower); }

void firing::step() {
    // A pause freezes the burst's countdown as well.
    if (hands_.game().paused()) return;
    if (burst > 0 && --burst_wait_ == 0) fire_burst_shot();
    if (canclick && hands_.sprite == spr_shotgun && hands_.frame >= pump_frame) work_the_pump();
}

void firing::fire_burst_shot() {
    play_sound(hands_.game(), snd_automatic);
    fire_bullet(round_in_use());
    --burst;
    // Only the FAMAS pays for each shot of a burst; the pistol's was paid for by the pull.
    if (hands_.weapon.id == weapon_id::famas) {
        int& magazine = hands_.ammo.bul(weapon_id::famas);
        if (magazine > 0) {
            --magazine;
            hands_.game().create<shell>(hands_.position, casing::cartridge);
        } else {
            burst = 0;
        }
    }
    burst_wait_ = burst_gap;
    // Each shot starts the play over; after the last one it runs out at the row's own speed, and
    // its end frees the trigger.
    hands_.frame = 0;
    hands_.frame_speed = burst > 0 ? burst_play_speed : hands_.row().shot.speed;
}

void firing::work_the_pump() {
    game& game = hands_.game();
    // Cleared first, so that one shot pumps once although the frame stays past the pump for
    // several steps.
    canclick = false;
    play_sound(game, snd_pump);
    // Only one upgraded shell exists at a time; while it does, an ordinary one is thrown out.
    if (hands_.weapon.upgraded && !game.exists<upgraded_shell>()) {
        game.create<upgraded_shell>(hands_.position);
    } else {
        game.create<shell>(hands_.position, casing::shotgun_shell);
    }
}

// Called before handgun stops the animation, with the sprite whose play has just ended.
void firing::on_play_end(sprite_id ended) {
    if (ended == spr_bfg && dom_charging_) strike_with_dom();
    // Every finished shot adds 0.15, so after four the play runs 0.6 faster.
    if (ended == spr_rifle && hands_.weapon.upgraded) rifle_speed += rifle_speed_gain;
    if (ended == spr_rifle_reload) rifle_speed = 0;
    // Cleared at the end of any play, so that the D.O.M. strikes once for each pull.
    dom_charging_ = false;
}

void firing::strike_with_dom() {
    hands_.game().match.signals.bfg_white = 1;
    hands_.owner().camera.shake = dom_shake;
    // Every zombie in the game loses 100, or 200 with the upgrade, whatever its distance or
    // direction.
    const double damage = hands_.weapon.upgraded ? 2 * dom_damage : dom_damage;
    for (zombie& victim : hands_.game().all<zombie>()) victim.hp -= damage;
}

// Drops a burst, a pump or a D.O.M. strike that is still to come. The rifle's gained speed
// survives, since only its reload clears it.
void firing::reset() {
    burst = 0;
    canclick = dom_charging_ = false;
}

}  // namespace gravewick
