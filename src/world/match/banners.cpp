/*
 * Draws the banners for a new round, a new gun and a promotion, each while its flag in the match
 * signals is set. A banner's place drives its whole look, since alpha, colour or size are worked
 * out from it on each frame. slide() then moves the place on, and its result is written back to
 * the flag. Drawing is therefore also what advances a banner, and must happen once a frame.
 */
#include "world/match/banners.h"

#include "baked/fonts.h"
#include "baked/hud.h"

namespace gravewick {
namespace {

constexpr double margin = 16;
constexpr double fade_distance = 100;
// Below zero, so that a banner has faded out fully before it ends.
constexpr double gone = -10;  ///< Where a banner ends.
constexpr double later_start = 240;

// From the top of the view.
constexpr double round_y = view_size.y - 66;
constexpr double new_gun_y = 136;
constexpr double cup_y = 76;
constexpr double promotion_y = 86;

// Pixels a frame.
constexpr double round_speed = 3;
constexpr double new_gun_speed = 5;
constexpr double promotion_speed = 3;

/// Moves a banner on, and returns whether it is still running.
bool slide(double& place, double speed, double next_start) {
    place -= speed;
    if (place >= gone) return true;
    // Puts the place back ready for the next showing, as nothing here resets it when a flag is
    // set.
    place = next_start;
    return false;
}

}  // namespace

void banners::draw(game& game, canvas& canvas) {
    match_signals& signals = game.match.signals;
    if (signals.new_round) draw_round(game, canvas);
    if (signals.new_gun) draw_new_gun(signals, canvas);
    if (signals.promoted) draw_promotion(signals, canvas);
}

/// It stands and pales from red to white, then slides off to the left.
void banners::draw_round(game& game, canvas& canvas) {
    constexpr double standing_place = 300;
    constexpr double shadow_room = 4;
    match_signals& signals = game.match.signals;
    // How far the place still is from where the slide begins. Taking it off the drawn position
    // keeps the text still: at 350 the hold is 50, the text stands at 300 plus the margin, and its
    // colour is halfway between red and white.
    const double hold = std::max(0.0, signals.xx - standing_place);
    canvas.text("ROUND " + std::to_string(game.match.level),
                game.view_corner + vec2{margin + signals.xx - hold, round_y},
                {.font = font1,
                 .ink = mix(colours::white, colours::red, std::min(1.0, hold / fade_distance)),
                 .alpha = signals.xx / fade_distance,
                 .shadow = {3, 2},
                 .max_width = view_size.x - standing_place - margin - shadow_room});
    // A pause gives a speed of 0, which keeps the banner where it is and its flag set. The next
    // start is the default of a fresh match_signals.
    signals.new_round = slide(signals.xx, game.paused() ? 0 : round_speed, match_signals{}.xx);
}

/// It shrinks as it slides.
void banners::draw_new_gun(match_signals& signals, canvas& canvas) {
    constexpr double last_size = 0.25;
    constexpr double slide_per_size = 200;
    constexpr double tilt = 2;
    // The place serves for position, alpha and size together: at 240 the text is 1.45 times its
    // size, and near 0 about a quarter. Alpha falls below 1 only in the last 100 pixels.
    canvas.text(signals.newgun_name, canvas.view().top_left() + vec2{margin + new_gun_x, new_gun_y},
                {.font = font_mapname,
                 .alpha = new_gun_x / fade_distance,
                 .outline = 1,
                 .scale = uniform(last_size + new_gun_x / slide_per_size),
                 .angle = tilt});
    // From 240 at 5 pixels a frame, it ends on the 51st frame.
    signals.new_gun = slide(new_gun_x, new_gun_speed, later_start);
}

void banners::draw_promotion(match_signals& signals, canvas& canvas) {
    constexpr double letter_width = 10;
    constexpr double cup_size = 1.5;
    // An estimate of 10 pixels a letter, used to centre the text: 12 letters count as 120 pixels
    // and start 60 left of the middle.
    const double width = letter_width * static_cast<double>(signals.promotion.size());
    const vec2 top_centre = canvas.view().top_left() + vec2{view_centre.x, 0};
    // This banner doesn't move on the screen. Its place only counts down, and shows as fading
    // below 100.
    const double alpha = xxx / fade_distance;
    // A promotion without a cup shows its text alone.
    if (signals.cup != cup_level::none) {
        canvas.sprite(spr_pokaali, code_of(signals.cup), top_centre + vec2{0, cup_y},
                      {.scale = uniform(cup_size), .alpha = alpha});
    }
    canvas.text(signals.promotion, top_centre + vec2{-width / 2, promotion_y},
                {.font = font1, .alpha = alpha, .shadow = {0, 4}, .max_width = width});
    signals.promoted = slide(xxx, promotion_speed, later_start);
}

}  // namespace gravewick
