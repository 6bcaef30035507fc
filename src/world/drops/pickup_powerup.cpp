/*
 * Draws lots for a power-up at a given place, and lets the player take it by coming near. Taking
 * happens in two stages: step() plays the feedback and arms a timer, and on_timer() then applies
 * the effect, shows the prize and removes the pickup. The table ties the kinds to their icons and
 * lots, and is indexed by the kind's code, so its rows must keep the order of the enum.
 */
#include "world/drops/pickup_powerup.h"

#include <array>

#include "baked/sounds.h"
#include "play/effects/prize.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

constexpr double leftmost = 380;
constexpr double reach = 20;
constexpr double lots = 40;  ///< Luck takes blanks out.
constexpr int pulse_frames = 20;
constexpr double pulse_step = 0.1;

constexpr double adrenaline_boost = 0.2;
constexpr double cash_gift = 100;
constexpr double grip_per_round = 5;

struct powerup_row {
    prize_icon icon;
    int lot;  ///< The number that a dying zombie must draw for it.
};

/// By `powerup_kind`.
constexpr std::array<powerup_row, 5> powerups{{
    {prize_icon::adrenaline, 4},
    {prize_icon::max_ammo, 6},
    {prize_icon::money, 3},
    {prize_icon::health, 2},
    {prize_icon::grip, 5},
}};

}  // namespace

void maybe_drop_powerup(game& game, vec2 at, double luck) {
    // Each lot is one whole number, so without luck it comes up about once in 40 draws, and the
    // five together in 5 of 40. A luck of 20 halves the range and doubles that. The lots are small
    // numbers because luck cuts the range from the top.
    const int drawn = rounded(game.random().real(lots - luck));
    for (int code = 0; const powerup_row& row : powerups) {
        if (row.lot == drawn) game.create<pickup_powerup>(at, powerup_kind{code});
        ++code;
    }
}

void pickup_powerup::on_create() {
    sprite = spr_prize;
    body = spr_prize.mask;
    frame = code_of(powerups.at(code_of(ala)).icon);
    frame_speed = 0;
    depth = depths::pickup;
    // The search for another pickup leaves out this one, which would otherwise find itself.
    const bool crowded = game().at_point<pickup_powerup>(position, this) || game().at_point<player_solid>(position);
    if (crowded || position.x < leftmost) remove();
}

void pickup_powerup::step() {
    const auto& hero = one<player>();
    const bool can_take = hero.is_up() && distance_to(hero) < reach;
    if (can_take) {
        play_vibration(game(), haptic::pulse);
        play_sound(game(), snd_shotgun_reload);
        // Returns before the ageing below, so the pickup can't run out on the frame in which it is
        // taken.
        return arm(take_effect, 1);
    }
    if (paused()) return;
    pulse_ = (pulse_ + 1) % pulse_frames;
    ++angle;
    if (!life_.tick()) remove();
}

void pickup_powerup::on_timer(int /*slot*/) {
    switch (ala) {
        case powerup_kind::adrenaline:
            match().adrenaline = adrenaline_boost;
            signals().start_bonus(signals().abcd);
            break;
        case powerup_kind::max_ammo: one<handgun>().max_ammo(); break;
        case powerup_kind::money: match().money += cash_gift; break;
        case powerup_kind::health: one<player>().health.heal(); break;
        // At level 7 this adds 35.
        case powerup_kind::grip: match().add_grip(match().level * grip_per_round); break;
    }
    create<prize>(position, powerups.at(code_of(ala)).icon);
    remove();
}

void pickup_powerup::draw(canvas& canvas) {
    // The count runs from 0 to 19 and the glow rises and falls with it: 1 at 0, 2 at 10, and 1.5
    // again at 15.
    const double glow = 1 + pulse_step * std::min(pulse_, pulse_frames - pulse_);
    canvas.sprite(sprite, frame, position,
                  {.scale = uniform(glow), .angle = angle, .tint = colours::red, .blend = blend_mode::add});
    canvas.sprite(sprite, frame, position, {.angle = angle, .alpha = life_.alpha()});
}

}  // namespace gravewick
