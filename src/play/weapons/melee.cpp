/*
 * Turns contact with the katana or the chainsaw into damage, blood, rewards and sound, telling the
 * two apart by the sprite the hands show. swing() and cut() set melee_attack; strike() then
 * applies one frame of contact, and on_play_end() clears the flag when the swing ends or the
 * trigger is let go. run_engine() reads the same flag to pick the chainsaw's sounds and drops it
 * on a pause. The sprite also carries state between calls: a touch makes the katana bloody, and
 * only the end of a bloody play arms the first-touch bonus again.
 */
#include "play/weapons/melee.h"

#include <array>

#include "baked/guns.h"
#include "baked/sounds.h"
#include "frame/awards/awards.h"
#include "frame/profile/profile.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/gore/blood.h"
#include "world/terrain.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

constexpr std::array<sound_id, 4> saw_sounds{snd_chainsaw_start, snd_chainsaw_loop, snd_chainsaw_stop,
                                             snd_chainsaw_nogas};

constexpr double swing_speed = 0.9;
constexpr double chain_speed = 1;

constexpr double first_touch_damage = 0.5;
// The rest is for each frame of contact.
constexpr double saw_damage = 0.55;
constexpr double perk_damage = 0.3;
// Added on each frame of contact, whichever blade it is: a skill of 3 gives 3 / 30 = 0.1 a frame.
constexpr double damage_per_skill = 1.0 / 30;
constexpr double launcher_butt_damage = 1;

constexpr double slash_spray_turn = -40;
constexpr double kill_money = 5;
constexpr int kill_xp = 3;

constexpr int hack_n_slash_kills = 53;
constexpr int massacre_saw_kills = 25;
constexpr int massacre_axe_kills = 15;

}  // namespace

melee::melee(handgun& hands) : hands_(hands), bloody_saw(spr_saw_bloody) {}

sprite_id melee::saw_sprite() const { return bloody ? bloody_saw : spr_saw; }

// The picture itself is the record of the upgrade; no flag is kept, so bloody_saw must not be set
// back to another sprite.
bool melee::saw_upgraded() const { return bloody_saw == spr_chainsaw_upgrade; }

void melee::upgrade_saw() {
    bloody = true;
    bloody_saw = spr_chainsaw_upgrade;
}

bool melee::saw_shows() const {
    return hands_.sprite == spr_saw || hands_.sprite == spr_saw_bloody || hands_.sprite == spr_chainsaw_upgrade;
}

bool melee::katana_shows() const { return hands_.sprite == spr_hit_axe || hands_.sprite == spr_katana_bloody; }

void melee::swing() {
    // Once the play has left frame 0 a new press is ignored, so a swing under way can't be
    // restarted.
    if (hands_.frame != 0) return;
    play_sound(hands_.game(), snd_melee_swing);
    play_vibration(hands_.game(), haptic::swing);
    hands_.play(spr_hit_axe, swing_speed);
    melee_attack = true;
}

// Starts no play itself. run_engine() finds melee_attack set and gives the chain its speed, and it
// needs to see the chain still at rest to know that the start sound is due.
void melee::cut() {
    hands_.sprite = saw_sprite();
    melee_attack = true;
}

void melee::on_play_end(sprite_id ended, bool trigger_held) {
    // The bloody sprite means that this swing touched a zombie. A swing that met nothing ends on
    // the clean sprite and leaves melee_canhit as it was.
    if (ended == spr_katana_bloody) {
        hands_.sprite = spr_hit_axe;
        melee_canhit = true;
    }
    // A katana swing ends its attack here even with the trigger held; the chain goes on cutting
    // from one play to the next until the trigger is let go.
    if (!saw_shows() || !trigger_held) melee_attack = false;
}

void melee::strike(zombie_parent& victim) {
    game& game = hands_.game();
    // Solid terrain between the hands and the zombie stops the blow: no damage, no blood on the
    // blade and no kill reward.
    if (!game.line_meets<solid>(hands_.position, victim.position)) {
        if (hands_.sprite == spr_hit_axe) hands_.sprite = spr_katana_bloody;
        victim.hp -= damage_of_contact(victim);
        if (victim.is_dead()) reward_kill();
    }
    if (victim.is_dead()) earn_xp(game, kill_xp);
}

// Sums the bonuses for one frame and also changes state: it uses up the first touch and bloodies
// the saw, so call it once for each contact. With no skill or perk and a gun other than the
// launcher, a katana swing deals 0.5 on its first touch and 0 after it, while the saw deals 0.5 +
// 0.55 = 1.05 and then 0.55 a frame.
double melee::damage_of_contact(zombie_parent& victim) {
    double damage = hands_.owner().skill(skill_id::melee_fighter) * damage_per_skill;
    if (std::exchange(melee_canhit, false)) {
        play_sound(hands_.game(), snd_melee_hit);
        spatter(victim, slash_spray_turn);
        damage += first_touch_damage;
    }
    if (saw_shows()) {
        spatter(victim, 0);
        bloody = true;
        damage += saw_damage;
    }
    if (hands_.game().has_perk(perk_id::melee_master)) damage += perk_damage;
    // While the katana is in use, weapon still names the last gun, so a plain launcher adds its 1
    // to katana hits too. The upgraded form adds nothing.
    if (hands_.weapon.is_plain(weapon_id::grenade_launcher)) damage += launcher_butt_damage;
    return damage;
}

// The victim's blood flies along the line from the hands to the victim, turned by the given angle;
// the droplet follows the aim instead.
void melee::spatter(const zombie_parent& victim, double turn) const {
    spray_blood(hands_.game(), victim.position, direction_to(hands_.position, victim.position) + turn);
    fling_droplet(hands_.game(), hands_.position, hands_.angle);
}

void melee::reward_kill() {
    game& game = hands_.game();
    game.match.money += kill_money;
    // The sprite decides which count grows: a kill made without the katana showing goes to the
    // saw.
    ++(katana_shows() ? axe_kills : saw_kills);
    if (axe_kills >= hack_n_slash_kills) award_trophy(game, trophy_id::hack_n_slash);
    // Both counts are needed: 25 saw kills with 14 by katana give nothing until the fifteenth
    // katana kill.
    if (saw_kills >= massacre_saw_kills && axe_kills >= massacre_axe_kills) award_trophy(game, trophy_id::massacre);
}

void melee::run_engine() {
    audio_system& audio = hands_.game().audio();
    // With another weapon showing, or the player down, every saw sound is silenced, so no loop is
    // left running after the saw is put away.
    if (!saw_shows() || !hands_.owner().is_up()) {
        for (const sound_id each : saw_sounds) audio.stop(each);
        return;
    }
    if (melee_attack && !hands_.game().paused()) {
        audio.stop(snd_chainsaw_nogas);
        // This must come before frame_speed is set below. A chain at rest marks the first frame of
        // a cut, so the start sound is played once, and the loop waits until it has ended.
        if (!hands_.playing()) audio.play(snd_chainsaw_start);
        if (!audio.playing(snd_chainsaw_start)) audio.loop(snd_chainsaw_loop);
        hands_.frame_speed = chain_speed;
        play_vibration(hands_.game(), haptic::saw);
        return;
    }
    audio.stop(snd_chainsaw_loop);
    // The chain still has its speed on the first frame after a cut, which is when the stop sound
    // is due. On later frames it is at rest and the idle loop takes over.
    if (hands_.playing()) {
        audio.play(snd_chainsaw_stop);
    } else {
        audio.loop(snd_chainsaw_nogas);
    }
    // Matters on a pause, which comes here with the flag still set: the cut is dropped, and
    // another cut() is needed to go on.
    melee_attack = false;
    hands_.stop();
}

}  // namespace gravewick
