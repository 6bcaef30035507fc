/*
 * Stacks short-lived debug lines without overlap and counts their fading and rising in draws, not
 * in time.
 */
#include "frame/debug/debug_check_text.h"

#include "baked/fonts.h"

namespace gravewick {
namespace {

constexpr double line_height = 16;

}  // namespace

// Its y is how far it has risen.
void debug_check_text::on_create() {
    depth = depths::over_hud;
    // At 0.05 a draw this lasts about 40 draws: the first 20 stay at 1 or above, and the rise
    // starts near the 30th.
    alpha = 2;
    make_room();
}

void debug_check_text::make_room() {
    for (const debug_check_text& older : all<debug_check_text>()) {
        // Only the newer line of a pair moves, so two lines never push each other. One pass may
        // still leave an overlap with a line checked earlier, which the next step resolves.
        if (older.id() < id() && std::abs(older.position.y - position.y) < line_height) position.y += line_height;
    }
}

void debug_check_text::draw(canvas& canvas) {
    alpha -= 0.05;
    if (at_most(alpha, 0.5)) ++position.y;
    canvas.text(mytext, on_screen({5, view_size.y - 14 - position.y}),
                {.font = font0, .alpha = alpha, .shadow = {0, -1}});
    if (at_most(alpha, 0)) remove();
}

}  // namespace gravewick
