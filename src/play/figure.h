#pragma once

#include "frame/ally_parent.h"
#include "frame/profile/outfit.h"

/// The dressed survivor, as the player, the companions and the menus show him.
namespace gravewick {

struct figure {
    outfit clothes{};
    double hp = ally_parent::full_health;  ///< Wounds show as it falls.
    vec2 scale{1, 1};
    double alpha = 1;
};

/// How far the upper body, and with it shirt, hair and gun, is raised in that frame of that pose.
double walk_bob(sprite_id pose, double frame);

void draw_upright(canvas& canvas, const figure& figure, vec2 at, sprite_id pose, double frame = 0);
void draw_kneeling(canvas& canvas, const figure& figure, vec2 at, double hand_frame);
/// Always the same way round.
void draw_lying(canvas& canvas, const figure& figure, vec2 at);
/// From the belt up.
void draw_bust(canvas& canvas, const figure& figure, vec2 at, const sprite_style& style);

/// The shadow that a walker throws on the wall, `drop` pixels lower than itself.
void draw_shadow(canvas& canvas, const instance& walker, double drop);
/// His own, and that of his gun while it shows.
void draw_survivor_shadow(canvas& canvas, const instance& survivor, const instance& gun);

/// The progress of a revive, from 0 to 100, above whoever lies at `at`.
void draw_revive_bar(canvas& canvas, vec2 at, double reva);

}  // namespace gravewick
