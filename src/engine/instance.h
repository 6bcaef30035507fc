#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/canvas.h"
#include "engine/catalogue.h"
#include "engine/geometry.h"
#include "engine/kind.h"
#include "engine/ports.h"
#include "engine/room_layout.h"

namespace engine {

class stage;

/// One thing in a room. The stage calls its handlers, in the order in which they are declared here, once a frame.
class instance : public std::enable_shared_from_this<instance> {
public:
    static constexpr kind_info kind{"instance"};
    static constexpr int timer_slots = 12;

    instance() = default;
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;
    virtual ~instance() = default;

    /// Rises in creation order.
    int id() const { return id_; }
    const kind_info& own_kind() const { return *kind_; }
    /// Differs from the kind's name only where one class serves under several names.
    virtual std::string_view kind_name() const { return kind_->name; }

    template <object_kind T>
    T* as() {
        return kind_->is(T::kind) ? static_cast<T*>(this) : nullptr;
    }

    /// Runs the destroy handler, at once and only once. No query finds the instance afterwards, but it stays in
    /// memory until the frame ends, so the handler that is running can finish.
    void remove();
    bool removed() const { return removed_; }

    /// A fraction of a frame is dropped; the earliest a slot fires is the next frame.
    void arm(int slot, double frames) { timers_.at(slot) = std::max(1, static_cast<int>(frames)); }
    void disarm(int slot) { timers_.at(slot) = 0; }
    bool armed(int slot) const { return timers_.at(slot) > 0; }

    // Speed with direction, and horizontal with vertical speed, are two views of one motion. The direction survives
    // a speed of 0, so whatever was stopped resumes on its course.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return velocity_.x; }
    double vspeed() const { return velocity_.y; }
    void launch(double direction, double speed);
    void set_speed(double speed) { launch(direction_, speed); }
    void set_direction(double direction) { launch(direction, speed_); }
    void set_velocity(vec2 velocity);
    void set_hspeed(double hspeed) { set_velocity({hspeed, velocity_.y}); }
    void set_vspeed(double vspeed) { set_velocity({velocity_.x, vspeed}); }

    /// Moves there without having come from anywhere.
    virtual void place_at(vec2 point) { position = previous = point; }

    /// The collision box in the room: `body` if there is one, otherwise the sprite's mask, scaled and turned.
    rect box() const;
    bool has_box() const { return body || sprite; }
    double distance_to(const instance& other) const { return distance(box(), other.box()); }

    /// Whether the box, moved by `offset`, overlaps nothing solid.
    bool free_at(vec2 offset = {}) const;
    /// Moves down until it rests on something solid, by `limit` at most.
    void drop_to_contact(double limit);

    /// Scale, angle, tint and alpha as the instance has them.
    sprite_style style() const { return {.scale = scale, .angle = angle, .tint = tint, .alpha = alpha}; }

    vec2 position;
    vec2 previous;  ///< Where this frame began.
    vec2 start;     ///< Where it was created.
    double gravity = 0;
    double gravity_direction = 270;
    double friction = 0;

    sprite_id sprite;
    double frame = 0;        ///< Survives a change of sprite.
    double frame_speed = 1;  ///< Sprite frames per game frame.
    vec2 scale{1, 1};
    double angle = 0;
    colour tint = colours::white;
    double alpha = 1;
    int depth = 0;        ///< Greater is further back.
    bool visible = true;  ///< The draw handler of a hidden instance does not run; all others do.

    std::optional<rect> body;  ///< A box, relative to the position, that no pose, scale or angle changes.
    bool persistent = false;   ///< Comes along to the next room.

protected:
    class stage& stage() const {
        return *stage_;
    }

    virtual void on_create() {}
    /// After `on_create`, for an instance that its room placed.
    virtual void set_up(const placement&) {}

    virtual void on_animation_end() {}
    virtual void on_timer(int /*slot*/) {}
    virtual void on_input() {}
    virtual void on_reply(const http_reply&) {}
    virtual void step() {}
    /// Friction, gravity, then position.
    virtual void move();
    /// In every frame in which the box lies wholly outside the room.
    virtual void on_outside_room() {}
    /// When the picture has left the view, or come back into it.
    virtual void on_view_crossed(bool /*inside*/) {}
    /// The place for `on_contact`.
    virtual void collide() {}
    virtual void end_step() {}
    virtual void draw(canvas& canvas) { canvas.sprite(sprite, frame, position, style()); }

    /// Not run when the room is left.
    virtual void on_destroy() {}

private:
    friend class stage;

    rect placed(const rect& local) const;
    void animate();
    void count_down_timers();
    void fire_timers();
    void check_bounds();

    class stage* stage_ = nullptr;
    const kind_info* kind_ = &kind;
    int id_ = 0;
    bool removed_ = false;
    bool in_view_ = true;

    vec2 velocity_;
    double speed_ = 0;
    double direction_ = 0;

    std::array<int, timer_slots> timers_{};
    unsigned due_timers_ = 0;
};

/// An instance that stays where it was put, such as a wall or a door, and is found through a spatial index. It has its
/// `body` before it enters the room: from its constructor, or from the rectangle that the room drew for it.
class fixture : public instance {
public:
    static constexpr kind_of<fixture, instance> kind{"fixture"};

    void place_at(vec2 point) override;

    bool is_solid = false;
    bool inert = false;  ///< Set by the constructor of a kind without handlers: the frame then passes it by.
};

/// Refers to an instance across frames, and knows when it is gone.
template <class T>
class handle {
public:
    handle() = default;
    handle(T* target) : target_(target) {
        if (target) owner_ = target->weak_from_this();
    }
    handle(T& target) : handle(&target) {}

    T* get() const { return owner_.expired() || target_->removed() ? nullptr : target_; }
    /// These two throw std::logic_error when it is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* found = get()) return *found;
        throw std::logic_error("an instance was used after its removal");
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const instance> owner_;
};

}  // namespace engine
