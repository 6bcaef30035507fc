/*
 * Carries out the per-frame work of an instance: motion, animation, timers, bounds checks and
 * removal. Velocity is stored both as a vector and as speed with direction, and launch and
 * set_velocity keep the two in step. Timers take two passes: count_down_timers marks the slots
 * that are due, and fire_timers runs their handlers. Collision boxes are worked out from the
 * current position on each call, whereas the fixture index holds copies.
 */
#include "engine/instance.h"

#include <utility>

#include "engine/numbers.h"
#include "engine/stage.h"

namespace engine {

void instance::remove() {
    // The flag is set before the handler runs, so a call to remove() from within on_destroy
    // returns at once.
    if (std::exchange(removed_, true)) return;
    stage_->note_removal(*this);
    on_destroy();
}

void instance::launch(double direction, double speed) {
    direction_ = wrap_degrees(direction);
    speed_ = speed;
    velocity_ = heading(direction_, speed);
}

void instance::set_velocity(vec2 velocity) {
    if (velocity == velocity_) return;
    velocity_ = velocity;
    speed_ = length(velocity);
    // A zero vector has no direction, so the old one is kept.
    if (speed_ != 0) direction_ = direction_to({}, velocity);
}

void instance::move() {
    if (friction != 0) set_speed(approach(speed_, 0, friction));
    if (gravity != 0) set_velocity(velocity_ + heading(gravity_direction, gravity));
    position += velocity_;
}

rect instance::placed(const rect& local) const {
    // A negative scale swaps the sides; spanning puts them back in order.
    const rect scaled =
        rect::spanning({local.left * scale.x, local.top * scale.y}, {local.right * scale.x, local.bottom * scale.y});
    if (angle == 0) return scaled.moved(position);

    const vec2 axis = heading(angle);
    const vec2 half = scaled.size() / 2;
    // Half the size of the upright box around the turned one. A 20 by 10 box turned by 90 degrees
    // has halves 10 and 5, and its reach becomes 5 and 10.
    const vec2 reach{std::abs(axis.x) * half.x + std::abs(axis.y) * half.y,
                     std::abs(axis.y) * half.x + std::abs(axis.x) * half.y};
    return rect::around(position + rotated(scaled.centre(), angle), reach);
}

rect instance::box() const {
    if (body) return body->moved(position);
    return sprite ? placed(sprite->mask) : rect::at(position, {});
}

bool instance::free_at(vec2 offset) const { return stage_->free_of_solids(box().moved(offset)); }

void instance::drop_to_contact(double limit) {
    const rect own = box();
    double drop = limit;
    // The search serves as a loop: the callback refuses every fixture, so all that overlap the
    // stretched box are seen and the nearest top wins. With the bottom at 100, a limit of 8 and a
    // floor at 103, the drop is 3.
    stage_->fixtures().any({own.left, own.top, own.right, own.bottom + limit},
                           [&](const fixture& floor, const rect& at) {
                               if (floor.is_solid) drop = std::min(drop, at.top - own.bottom);
                               return false;
                           });
    // A solid that already overlaps the box gives a negative drop, which must not lift the
    // instance.
    position.y += std::max(drop, 0.0);
}

void instance::animate() {
    if (!sprite || frame_speed == 0) return;
    frame += frame_speed;
    const double frames = sprite->frames;
    if (frame >= 0 && below(frame, frames)) return;
    // Whole rounds are taken off, forward or backward: frame 4.5 of 4 becomes 0.5. A frame counted
    // as full only through the tolerance would end just below 0, hence the lower limit.
    frame = std::max(0.0, frame - frames * std::floor((frame + tolerance) / frames));
    on_animation_end();
}

void instance::count_down_timers() {
    for (int slot = 0; slot < timer_slots; ++slot) {
        if (timers_[slot] > 0 && --timers_[slot] == 0) due_timers_ |= 1U << slot;
    }
}

void instance::fire_timers() {
    // The due slots are taken out before any handler runs, so a timer armed again by its handler
    // waits for a later pass. The loop stops as soon as a handler removes the instance.
    const unsigned due = std::exchange(due_timers_, 0);
    for (int slot = 0; due >> slot != 0 && !removed_; ++slot) {
        if ((due >> slot & 1) != 0) on_timer(slot);
    }
}

void instance::check_bounds() {
    if (!has_box()) return;
    const rect room = rect::at({}, stage_->room()->size);
    // While the position is in the room, the instance counts as inside, wherever its box lies.
    if (!room.contains(position) && distance(box(), room) > 0) on_outside_room();

    const rect view = stage_->view();
    const bool inside = view.contains(position) || view.overlaps(sprite ? placed(sprite->bounds) : box());
    // on_outside_room may have removed the instance just above. As in_view_ starts out true, one
    // that begins out of view is reported as leaving at its first check.
    if (!removed_ && std::exchange(in_view_, inside) != inside) on_view_crossed(inside);
}

void fixture::place_at(vec2 point) {
    // Inserting alone would leave the old entry behind, and the fixture would still be found where
    // it used to be.
    stage().fixtures().erase(*this);
    instance::place_at(point);
    stage().fixtures().insert(*this);
}

}  // namespace engine
