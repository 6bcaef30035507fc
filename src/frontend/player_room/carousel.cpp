#include "frontend/player_room/carousel.h"

#include "baked/sounds.h"
#include "frame/feedback.h"

namespace gravewick {
namespace {

constexpr vec2 picture_offset{-32, 0};
constexpr double grab_reach = 150;
constexpr double step_distance = 40;
constexpr double rest_spacing = 35;
constexpr double drag_spacing = 45;
constexpr double pixels_per_scale = 200;
constexpr double dragged_alpha = 0.7;
constexpr vec2 tap_slack{10, 10};
constexpr int tap_frames = 5;

}  // namespace

std::optional<int> carousel::entry_after(int steps) const {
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
        if (finger.pressed && distance(picture_box(position), finger.position) < grab_reach) {
            muse_can_change = true;
            pressed_at_ = finger.position;
            muse_y = finger.position.y;
        }
        if (muse_can_change && finger.held && drag_to(finger.position.y)) {
            play_sound(game, snd_shotgun_reload);
            made = gesture::step;
        }
        // Measured from the press itself, so that a quick flick to the next entry does not also choose it.
        if (muse_can_change && timer < tap_frames && finger.released_in(rect::around(pressed_at_, tap_slack))) {
            made = gesture::tap;
        }
    }
    if (finger.released || !finger.held) {
        muse_can_change = false;
        timer = 0;
    }
    return made;
}

bool carousel::drag_to(double y) {
    const double pull = y - muse_y;
    const double growth = pull / pixels_per_scale;
    ++timer;
    cur_x = pull;
    prev_x = drag_spacing - pull;
    next_x = drag_spacing + pull;
    prev_scale = neighbour_scale + growth;
    next_scale = neighbour_scale - growth;
    cur_alpha = dragged_alpha - std::abs(growth);
    cur_scale = 1 - std::abs(growth);
    if (std::abs(pull) <= step_distance) return false;

    turn(pull > 0 ? -1 : 1);
    muse_y = y;
    return true;
}

void carousel::settle() {
    if (muse_can_change) return;
    cur_alpha = cur_scale = 1;
    prev_scale = next_scale = neighbour_scale;
    cur_x = rounded(cur_x / 2);
    prev_x = rounded((prev_x + rest_spacing) / 2);
    next_x = rounded((next_x + rest_spacing) / 2);
}

rect carousel::picture_box(vec2 position) const { return pictures_->mask.moved(position + picture_offset); }

vec2 carousel::current_place(vec2 position) const { return position + picture_offset + vec2{0, cur_x}; }

void carousel::draw_neighbours(canvas& canvas, vec2 position) const {
    constexpr double lean = 0.1;
    constexpr double far_shrink = 1.5;
    const auto draw = [&](int steps, double spacing, double below, double scale, double alpha) {
        const std::optional<int> neighbour = entry_after(steps);
        if (!neighbour) return;
        canvas.sprite(pictures_, *neighbour, position + picture_offset + vec2{-spacing * lean, below},
                      {.scale = uniform(scale), .tint = colours::grey, .alpha = alpha});
    };
    draw(-2, prev_x, -prev_x - shape_.far_distance, prev_scale / far_shrink, prev_scale / 2);
    draw(2, next_x, next_x + shape_.far_distance, next_scale / far_shrink, next_scale / 2);
    draw(-1, prev_x, -prev_x, prev_scale, prev_scale);
    draw(1, next_x, next_x + shape_.next_drop, next_scale, next_scale);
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
    for (int direction = 0; direction < 360; direction += 45) {
        canvas.sprite(pictures_, entry, current_place(position) + heading(direction, width), style);
    }
}

}  // namespace gravewick
