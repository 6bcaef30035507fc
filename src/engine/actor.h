#pragma once

#include <concepts>
#include <utility>

#include "engine/instance.h"
#include "engine/stage.h"

namespace engine {

/// An instance or fixture with the stage's queries at hand, asked from where it stands.
template <std::derived_from<instance> Base>
class actor : public Base {
protected:
    using Base::stage;

    template <object_kind T, class... Arguments>
    T& create(vec2 position, Arguments&&... arguments) const {
        return stage().template create<T>(position, std::forward<Arguments>(arguments)...);
    }
    template <object_kind T>
    roster<T> all() const {
        return stage().template all<T>();
    }
    template <object_kind T>
    T& one() const {
        return stage().template one<T>();
    }
    template <object_kind T>
    T* first() const {
        return stage().template first<T>();
    }
    template <object_kind T>
    bool exists() const {
        return stage().template exists<T>();
    }
    template <object_kind T>
    T* nearest() const {
        return stage().template nearest<T>(this->position);
    }
    template <object_kind T>
    T* furthest() const {
        return stage().template furthest<T>(this->position);
    }

    /// Whether the box, moved by `offset`, overlaps an instance of any of these kinds.
    template <object_kind... Kinds>
    bool meets(vec2 offset = {}) const {
        const rect area = this->box().moved(offset);
        const instance* const self = this;
        return (stage().template overlapping<Kinds>(area, self) || ...);
    }
    /// Whether the straight line to `point` passes through none of these kinds.
    template <object_kind... Kinds>
    bool line_clear_of(vec2 point) const {
        return !stage().template line_meets<Kinds...>(this->position, point);
    }

    /// Calls `handler(partner)` for each instance of the kind that this one overlaps. Of fixtures it meets one at most,
    /// a solid one before any other, and that first puts it back where the frame began.
    template <object_kind T, class Handler>
    void on_contact(const Handler& handler) {
        if (this->removed()) return;
        const instance* const self = this;
        if constexpr (std::derived_from<T, fixture>) {
            T* partner = stage().template overlapping<T>(this->box(), self);
            if (!partner) return;
            if (!partner->is_solid) {
                T* firmer = stage().template overlapping<T>(this->box(), [](const T& each) { return each.is_solid; });
                if (firmer) partner = firmer;
            }
            if (partner->is_solid) this->position = this->previous;
            handler(*partner);
        } else {
            if (!exists<T>()) return;
            rect own = this->box();
            for (T& partner : all<T>()) {
                if (&partner == self || !own.overlaps(partner.box())) continue;
                handler(partner);
                if (this->removed()) return;
                own = this->box();
            }
        }
    }

    rect view() const { return stage().view(); }
    /// The room position of a point of the view.
    vec2 on_screen(vec2 point) const { return stage().view_corner + point; }
    /// Whether the origin lies in the view.
    bool in_view() const { return view().contains(this->position); }

    input_state& input() const { return stage().input(); }
    /// In room coordinates.
    pointer_state pointer(int id = 0) const {
        pointer_state state = input().pointer(id);
        state.position = on_screen(state.position);
        return state;
    }
    audio_system& audio() const { return stage().audio(); }
    random_source& random() const { return stage().random(); }
};

}  // namespace engine
