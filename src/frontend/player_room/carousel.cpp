/*
 * Keeps one current entry among a sprite's frames and draws it with up to two neighbours on either
 * side, placed and sized by `motion`. `follow_pointer` turns the pointer into grabs, steps and
 * taps, and a step goes through `turn`, as do the owner's own moves. `entry_after` decides what
 * lies past an end both for turning and for drawing, so the column on show matches what can be
 * reached.
 */
#include "frontend/player_room/carousel.h"

#include "baked/sounds.h"
#include "frame/feedback.h"

namespace gravewick {
namespace {

constexpr vec2 picture_offset{-32, 0};
constexpr double grab_reach = 150;
constexpr ring_measures column{
    .axis = &vec2::y, .step_distance = 40, .first_spacing = 40, .drag_spacing = 45, .rest_spacing = 35};

}  // namespace

carousel::carousel(sprite_id pictures, int entries, carousel_shape shape)
    : motion(column), pictures_(pictures), entries_(entries), shape_(shape) {}

std::optional<int> carousel::entry_after(int steps) const {
    // On the last of ten entries a step of 1 wants entry 10: without wrapping there is none, with
    // it the first entry comes round.
    const int wanted = entry + steps;
    if (shape_.wraps) return wrapped(wanted, entries_);
    return wanted >= 0 && wanted < entries_ ? std::optional(wanted) : std::nullopt;
}

bool carousel::turn(int steps) {
    const int before = std::exchange(entry, entry_after(steps).value_or(entry));
    return entry != before;
}

carousel::gesture carousel::follow_pointer(game& game, vec2 position) {
    const pointer_state& finger = game.input().pointer();
    gesture made = gesture::none;
    if (!game.paused()) {
        if (finger.pressed && distance(picture_box(position), finger.position) < grab_reach)
            motion.grab(finger.position);
        if (const int way = motion.grabbed() && finger.held ? motion.drag_to(finger.position) : 0) {
            turn(way);
            play_sound(game, snd_shotgun_reload);
            made = gesture::step;
        }
        if (finger.released && motion.is_tap(finger.position)) made = gesture::tap;
    }
    // Stands outside the pause check, so that a finger lifted during a pause still ends the grab,
    // and after the drag and tap tests, which ask about that grab.
    if (finger.released || !finger.held) motion.let_go();
    return made;
}

rect carousel::picture_box(vec2 position) const { return pictures_->mask.moved(position + picture_offset); }

// The column runs along y, so the drag offset `cur_x` is added to y in spite of its name.
vec2 carousel::current_place(vec2 position) const { return position + picture_offset + vec2{0, motion.cur_x}; }

void carousel::draw_neighbours(canvas& canvas, vec2 position) const {
    constexpr double lean = 0.1;
    constexpr double far_shrink = 1.5;
    const auto draw = [&](int steps, double spacing, double below, double scale, double alpha) {
        const std::optional<int> neighbour = entry_after(steps);
        if (!neighbour) return;
        // Neighbours lean left by a tenth of their spacing: a spacing of 40 moves them 4 to the
        // left.
        canvas.sprite(pictures_, *neighbour, position + picture_offset + vec2{-spacing * lean, below},
                      {.scale = uniform(scale), .tint = colours::grey, .alpha = alpha});
    };
    // The far pair goes first, so that the nearer pictures cover it. A near scale of 0.6 gives the
    // picture beyond it a scale of 0.4 and an alpha of 0.3.
    draw(-2, motion.prev_x, -motion.prev_x - shape_.far_distance, motion.prev_scale / far_shrink,
         motion.prev_scale / 2);
    draw(2, motion.next_x, motion.next_x + shape_.far_distance, motion.next_scale / far_shrink, motion.next_scale / 2);
    draw(-1, motion.prev_x, -motion.prev_x, motion.prev_scale, motion.prev_scale);
    draw(1, motion.next_x, motion.next_x + shape_.next_drop, motion.next_scale, motion.next_scale);
}

void carousel::draw_current(canvas& canvas, vec2 position, colour tint) const {
    sprite_style style = current_style();
    style.tint = tint;
    canvas.sprite(pictures_, entry, current_place(position), style);
}

void carousel::draw_glow(canvas& canvas, vec2 position, double width) const {
    sprite_style style = current_style();
    style.tint = colours::green;
    style.blend = blend_mode::add;
    // Eight copies, 45 degrees apart and `width` away from the centre, add up to a rim around the
    // picture.
    for (int direction = 0; direction < 360; direction += 45) {
        canvas.sprite(pictures_, entry, current_place(position) + heading(direction, width), style);
    }
}

}  // namespace gravewick
