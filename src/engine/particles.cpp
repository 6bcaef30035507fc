/*
 * Keeps a pool of short-lived pictures: burst fills the vector, step slows, moves and ages the
 * entries and drops the spent ones, and draw paints those near the view. Each entry holds a
 * pointer to its type, which step and draw read again later.
 */
#include "engine/particles.h"

#include "engine/numbers.h"
#include "engine/stage.h"

namespace engine {

void particle_system::burst(const particle_type& type, const rect& region, spread direction, int count) {
    // Every roll advances this source, so changing the order of the rolls changes what a seed
    // gives.
    random_source& random = stage().cosmetic_random();
    const auto roll = [&random](spread range) { return random.real(range.low, range.high); };
    for (int made = 0; made < count; ++made) {
        const double course = roll(direction);
        particles_.push_back({.type = &type,
                              .position = {roll({region.left, region.right}), roll({region.top, region.bottom})},
                              .course = heading(course),
                              .speed = roll(type.speed),
                              .angle = type.faces_motion ? course : 0,
                              .size = roll(type.size),
                              .frame = random.whole(0, type.sprite->frames - 1),
                              .life = rounded(roll(type.life))});
    }
}

void particle_system::step() {
    for (particle& each : particles_) {
        each.speed = std::max(0.0, each.speed - each.type->slowing);
        each.position += each.course * each.speed;
        ++each.age;
    }
    // With a life of 3 a particle goes in its third step; with 0 it goes in the first.
    std::erase_if(particles_, [](const particle& each) { return each.age >= each.life; });
}

void particle_system::draw(canvas& canvas) {
    constexpr double margin = 16;
    // Only the position is tested, so the margin keeps pictures that reach into the view from just
    // outside.
    const rect shown = canvas.view().grown(margin);
    for (const particle& each : particles_) {
        if (!shown.contains(each.position)) continue;
        canvas.sprite(each.type->sprite, each.frame, each.position,
                      {.scale = uniform(each.size),
                       .angle = each.angle,
                       .tint = each.type->tint,
                       .alpha = 1 - static_cast<double>(each.age) / std::max(1, each.life)});
    }
}

}  // namespace engine
