/*
 * Draws the survivor in layers at a given point, so that later layers cover earlier ones: the body
 * first, then dyed pants, shirt, hair and blood. Standing and kneeling share one routine, while
 * the lying picture has its own order and offsets. Nothing is kept between calls; the look comes
 * in through the figure. Shadows are the same sprites in black, so they have to be drawn before
 * the figure that throws them.
 */
#include "play/figure.h"

#include <array>

#include "baked/survivor.h"

namespace gravewick {
namespace {

constexpr vec2 kneeling_offset{0, 13};
constexpr vec2 lying_offset{0, 28};
constexpr vec2 lying_chest_offset{0, 24};
constexpr int lying_wounds = 4;
constexpr double shadow_alpha = 0.3;
constexpr double shadow_lag = 4;
constexpr double survivor_shadow_drop = 8;
constexpr double gun_shadow_drop = 3;
constexpr rect revive_bar{-50, -64, 50, -58};

// Capes, packs and brims end at the floor, which is under his knee or at his back when he is down.
constexpr double feet = walker_body.bottom;
constexpr double clothes_reach = 64;
constexpr rect above_floor_kneeling{-clothes_reach, -clothes_reach, clothes_reach, feet - kneeling_offset.y};
// The clothes are turned by 90 degrees here, so the floor below him is the left edge of the
// unturned sprite. They are drawn 24 lower than his position, which leaves feet - 24 down to the
// floor.
constexpr rect above_floor_lying{lying_chest_offset.y - feet, -clothes_reach, clothes_reach, clothes_reach};

/// The frames of `spr_player_dead`.
enum lying_frame { lying_body, lying_front, lying_pants };

// Poses that are not named here fall back to the standing pants.
sprite_id pants_of(sprite_id pose) {
    if (pose == spr_player_walk) return spr_player_pants_walk;
    if (pose == spr_player_walk_back) return spr_player_pants_walk_back;
    if (pose == spr_player_jump) return spr_player_pants_jump;
    return pose == spr_player_reviving ? spr_player_pants_reva : spr_player_pants_stand;
}

// The outfit numbers are frames of the sprite, and 0 means that nothing is worn.
void draw_shirt_and_hair(canvas& canvas, const outfit& clothes, vec2 at, const sprite_style& style) {
    if (clothes.torso != 0) canvas.sprite(spr_player_torso, clothes.torso, at, style);
    if (clothes.hair != 0) canvas.sprite(spr_hair, clothes.hair, at, style);
}

}  // namespace

double walk_bob(sprite_id pose, double frame) {
    constexpr std::array<double, 4> rise{0, 1, 2, 1};
    const bool walking = pose == spr_player_walk || pose == spr_player_walk_back;
    // The tolerance lets a frame that falls a hair short of a whole number count as that number,
    // and the remainder keeps the index in range: frame 6 gives 6 % 4 = 2 and a rise of 2.
    return walking ? rise.at(static_cast<std::size_t>(frame + tolerance) % rise.size()) : 0;
}

void draw_upright(canvas& canvas, const figure& figure, vec2 at, sprite_id pose, double frame) {
    const sprite_style plain{.scale = figure.scale, .alpha = figure.alpha};
    canvas.sprite(pose, frame, at, plain);
    if (const auto dye = figure.clothes.pants) {
        canvas.sprite(pants_of(pose), frame, at, {.scale = figure.scale, .tint = *dye, .alpha = figure.alpha});
    }
    // Up is negative y, so the bob is subtracted. It grows with the figure: at scale 2 a rise of 1
    // becomes 2 pixels.
    const vec2 chest = at - vec2{0, walk_bob(pose, frame) * figure.scale.y};
    sprite_style worn = plain;
    if (pose == spr_player_reviving) worn.crop = above_floor_kneeling;
    draw_shirt_and_hair(canvas, figure.clothes, chest, worn);
    canvas.sprite(spr_player_blood, rounded(figure.hp), chest, plain);
}

void draw_kneeling(canvas& canvas, const figure& figure, vec2 at, double hand_frame) {
    draw_upright(canvas, figure, at + kneeling_offset, spr_player_reviving);
    canvas.sprite(spr_player_reviving_hand, hand_frame, at + kneeling_offset, {.scale = figure.scale});
}

// Scale and alpha of the figure are not used. The front layer goes over shirt and hair, and the
// wounds are a fixed frame instead of following hp.
void draw_lying(canvas& canvas, const figure& figure, vec2 at) {
    constexpr sprite_style on_its_back{.angle = 90, .crop = above_floor_lying};
    canvas.sprite(spr_player_dead, lying_body, at + lying_offset);
    if (const auto dye = figure.clothes.pants) {
        canvas.sprite(spr_player_dead, lying_pants, at + lying_offset, {.tint = *dye});
    }
    draw_shirt_and_hair(canvas, figure.clothes, at + lying_chest_offset, on_its_back);
    canvas.sprite(spr_player_dead, lying_front, at + lying_offset);
    canvas.sprite(spr_player_blood, lying_wounds, at + lying_chest_offset, on_its_back);
}

void draw_bust(canvas& canvas, const figure& figure, vec2 at, const sprite_style& style) {
    canvas.sprite(spr_player_bust, 0, at, style);
    draw_shirt_and_hair(canvas, figure.clothes, at, style);
    canvas.sprite(spr_player_blood, rounded(figure.hp), at, style);
}

void draw_shadow(canvas& canvas, const instance& walker, double drop) {
    constexpr double flattening = 0.8;
    canvas.sprite(walker.sprite, walker.frame, walker.position + vec2{-shadow_lag, drop},
                  {.scale = {walker.scale.x, flattening}, .tint = colours::black, .alpha = shadow_alpha});
}

void draw_survivor_shadow(canvas& canvas, const instance& survivor, const instance& gun) {
    if (gun.visible) {
        canvas.sprite(gun.sprite, gun.frame, gun.position + vec2{-shadow_lag, gun_shadow_drop},
                      {.scale = gun.scale, .angle = gun.angle, .tint = colours::black, .alpha = shadow_alpha});
    }
    draw_shadow(canvas, survivor, survivor_shadow_drop);
}

void draw_revive_bar(canvas& canvas, vec2 at, double reva) {
    canvas.bar(revive_bar.moved(at), reva, colours::white, colours::black, colours::green);
}

}  // namespace gravewick
