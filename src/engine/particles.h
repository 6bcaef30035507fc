#pragma once

#include <vector>

#include "engine/instance.h"

namespace engine {

/// A value drawn anew for each particle.
struct spread {
    double low = 0;
    double high = 0;
};

/// A particle shows a random frame of its sprite and fades out over its life.
struct particle_type {
    sprite_id sprite{};
    spread size{1, 1};
    colour tint = colours::white;
    spread life{};  ///< In frames.
    spread speed{};
    double slowing = 0;  ///< Speed lost per frame.
    bool faces_motion = false;
};

/// Many small pictures that meet nothing, all drawn at this instance's depth.
class particle_system final : public instance {
public:
    static constexpr kind_of<particle_system, instance> kind{"particle_system"};

    /// Emits from random points of `region`. The type must outlive its particles.
    void burst(const particle_type& type, const rect& region, spread direction, int count);
    void burst(const particle_type& type, vec2 point, spread direction, int count) {
        burst(type, rect::at(point, {}), direction, count);
    }
    std::size_t size() const { return particles_.size(); }

private:
    struct particle {
        const particle_type* type;
        vec2 position;
        vec2 course;
        double speed;
        double angle;
        double size;
        int frame;
        int life;
        int age = 0;
    };

    void step() override;
    void draw(canvas& canvas) override;

    std::vector<particle> particles_;
};

}  // namespace engine
