/*
 * Throws heads and shields off zombies with a random upward start, then lets them tumble, bounce
 * off obstacles and fade once their timer has run out. Both kinds start through fly_off() and
 * share the base class's step and collision. Heads also add a jet of blood, a place in the shared
 * gore count and, with the perk, a blast at their end.
 */
#include "world/gore/flying_parts.h"

#include "baked/zombies.h"
#include "frame/feedback.h"
#include "play/effects/fading.h"
#include "play/projectiles/grenade2.h"
#include "world/gore/blood.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double slowest_start = 4;
constexpr double fastest_start = 7;
constexpr double fade_step = 0.2;
constexpr int most_gore_for_a_head = 6;
constexpr double neck_direction = -45;
constexpr int head_frames = 30;
constexpr int shield_frames = 15;
constexpr int many_drops = 20;
constexpr int few_drops = 5;

}  // namespace

void flying_part::fly_off(sprite_id picture, int frames_until_fading) {
    sprite = picture;
    set_direction(somewhere_up());
    set_speed(random().real(slowest_start, fastest_start));
    arm(lasts, frames_until_fading);
    // A part that starts out of view is dropped at once.
    if (!in_view()) remove();
}

void flying_part::step() {
    if (paused()) return halt(*this);
    tumble();
    if (!armed(lasts)) fade_out(*this, fade_step);
}

void flying_part::collide() {
    on_contact<obstacle>([this](obstacle&) { rebound(*this); });
}

bloodyhead::bloodyhead(head_frame whose, colour zombie_color) {
    frame = code_of(whose);
    tint = zombie_color;
}

void bloodyhead::on_create() {
    // Counts the head before anything can remove it, because on_destroy() takes one off for each
    // head, shown or not. Stains and chunks use the same count, so they can crowd heads out.
    const bool unwanted = ++match().gore_count > most_gore_for_a_head || !match().flyingheads;
    fly_off(spr_bloody_head, head_frames);
    if (unwanted) remove();
}

void bloodyhead::step() {
    flying_part::step();
    // The jet is tied to the head's own rotation, so it sweeps round as the head tumbles.
    if (!paused()) spurt_blood(game(), position, rotate + neck_direction, match().performance ? many_drops : few_drops);
}

void bloodyhead::on_destroy() {
    --match().gore_count;
    if (game().has_perk(perk_id::xpl_bullets)) grenade2::blast_at(game(), position);
}

void swat_shield::on_create() {
    fly_off(spr_swat_shield, shield_frames);
    play_vibration(game(), haptic::tick);
}

}  // namespace gravewick
