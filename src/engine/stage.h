#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/fixture_index.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/roster.h"
#include "engine/save_area.h"

namespace engine {

/// How to make an instance that is asked for by name, as a room's placements do.
struct kind_entry {
    std::string_view name;
    const kind_info* kind;
    std::shared_ptr<instance> (*make)();
};

/// The entry of a kind whose constructor takes `Arguments`.
template <object_kind T, auto... Arguments>
constexpr kind_entry entry_of(std::string_view name = T::kind.name) {
    return {name, &T::kind, []() -> std::shared_ptr<instance> { return std::make_shared<T>(Arguments...); }};
}

/// All that a stage can show.
struct repertoire {
    vec2 view_size;
    std::span<const kind_entry> kinds;
    std::span<const room_id> rooms;  ///< In the order that `go_to_next_room` follows.

    const kind_entry* find_kind(std::string_view name) const;
    room_id find_room(std::string_view name) const;
};

/// The current room with its instances, and the frame that moves them. Given the same seed, files and input it does
/// the same, with or without a screen.
class stage {
public:
    enum class outcome { running, restart, ended };

    stage(const repertoire& repertoire, const engine::ports& ports, save_area& saves, std::uint64_t seed);
    stage(const stage&) = delete;
    stage& operator=(const stage&) = delete;
    virtual ~stage() = default;

    /// Runs one frame and draws it. Whoever owns the stage acts on a restart or an end.
    outcome run_frame(const input_frame& input, canvas& canvas);
    /// Counts from 1.
    int frame_number() const { return frame_number_; }

    /// Changes the room at once; not for handlers, which use `go_to`.
    void enter(room_id room);
    room_id room() const { return room_; }
    // These take effect when the frame ends.
    void go_to(room_id room) { next_room_ = room; }
    void go_to_next_room();
    void restart_room() { go_to(room_); }
    void restart_game() { outcome_ = outcome::restart; }
    void end_game() { outcome_ = outcome::ended; }

    rect view() const { return rect::at(view_corner, repertoire_.view_size); }
    vec2 view_corner;

    template <object_kind T, class... Arguments>
    T& create(vec2 position, Arguments&&... arguments) {
        auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        T& result = *made;
        admit(std::move(made), T::kind, position).on_create();
        return result;
    }
    /// Throws when the repertoire has no such kind.
    instance& create(const placement& placement);

    /// Every instance in the room.
    roster<instance> instances() { return roster<instance>(members_[&instance::kind]); }
    template <object_kind T>
    roster<T> all() {
        return roster<T>(members_[&T::kind]);
    }
    /// The oldest instance of the kind, if there is one.
    template <object_kind T>
    T* first() {
        for (T& each : all<T>()) return &each;
        return nullptr;
    }
    /// The instance of a kind that the room is known to hold.
    template <object_kind T>
    T& one() {
        if (T* found = first<T>()) return *found;
        fail_for_lack_of(T::kind.name);
    }
    template <object_kind T>
    bool exists() {
        return first<T>() != nullptr;
    }
    template <object_kind T>
    int count() {
        return static_cast<int>(std::ranges::distance(all<T>()));
    }
    template <object_kind T>
    void remove_all() {
        for (T& each : all<T>()) each.remove();
    }

    /// By origins; the older one wins a tie.
    template <object_kind T>
    T* nearest(vec2 point) {
        return least<T>([point](const T& each) { return distance(each.position, point); });
    }
    template <object_kind T>
    T* furthest(vec2 point) {
        return least<T>([point](const T& each) { return -distance(each.position, point); });
    }

    /// The first instance of the kind whose box overlaps `area` and that `accept(instance)` takes.
    template <object_kind T, class Accept>
    T* overlapping(const rect& area, const Accept& accept) {
        if constexpr (std::derived_from<T, fixture>) {
            return static_cast<T*>(fixtures_.any(
                area, [&](fixture& each, const rect&) { return each.as<T>() && accept(static_cast<T&>(each)); }));
        } else {
            for (T& each : all<T>()) {
                if (each.box().overlaps(area) && accept(each)) return &each;
            }
            return nullptr;
        }
    }
    template <object_kind T>
    T* overlapping(const rect& area, const instance* except = nullptr) {
        return overlapping<T>(area, [except](const T& each) { return &each != except; });
    }
    template <object_kind T>
    T* at_point(vec2 point, const instance* except = nullptr) {
        constexpr double pinpoint = 1e-3;
        return overlapping<T>(rect::at(point, uniform(pinpoint)), except);
    }
    /// Whether the straight line passes through an instance of any of these kinds.
    template <object_kind... Kinds>
    bool line_meets(vec2 from, vec2 to) {
        // Origins lie on grid lines, and nobody sees through the seam between two blocks of one wall.
        constexpr vec2 off_the_seam = uniform(-1e-3);
        from += off_the_seam;
        to += off_the_seam;
        const auto crossed = [&](const instance& each) { return crosses(from, to, each.box()); };
        return (overlapping<Kinds>(rect::spanning(from, to), crossed) || ...);
    }
    bool free_of_solids(const rect& area) const {
        return !fixtures_.any(area, [](const fixture& each, const rect&) { return each.is_solid; });
    }

    fixture_index& fixtures() { return fixtures_; }
    input_state& input() { return input_; }
    audio_system& audio() { return audio_; }
    random_source& random() { return random_; }
    /// For what only the eye sees, so that it does not change the course of play.
    random_source& cosmetic_random() { return cosmetic_random_; }
    save_area& saves() const { return saves_; }
    const engine::ports& ports() const { return ports_; }
    device_port& device() const { return ports_.device; }

protected:
    /// Runs before anything else in a frame, once its input is known.
    virtual void begin_frame() {}
    /// Runs between two rooms, before the new one's instances are created.
    virtual void begin_room() {}

private:
    friend class instance;

    template <object_kind T, class Measure>
    T* least(const Measure& measure) {
        T* best = nullptr;
        double best_value = 0;
        for (T& each : all<T>()) {
            const double value = measure(each);
            if (best && value >= best_value) continue;
            best = &each;
            best_value = value;
        }
        return best;
    }

    [[noreturn]] void fail_for_lack_of(std::string_view kind) const;
    instance& admit(std::shared_ptr<instance> made, const kind_info& kind, vec2 position);
    instance& admit(const placement& placement);
    void enlist(instance& member);
    void note_removal(instance& member);
    void forget_removed();
    void update();
    void draw(canvas& canvas);

    const repertoire& repertoire_;
    engine::ports ports_;
    save_area& saves_;
    input_state input_;
    audio_system audio_;
    random_source random_;
    random_source cosmetic_random_;

    room_id room_;
    room_id next_room_;
    outcome outcome_ = outcome::running;
    int frame_number_ = 0;
    std::uint64_t rooms_entered_ = 0;

    std::vector<std::shared_ptr<instance>> owned_;
    std::vector<std::shared_ptr<instance>> inert_;  ///< Apart from the rest, so that no frame has to walk past them.
    std::vector<instance*> active_;
    std::unordered_map<const kind_info*, std::vector<instance*>> members_;
    fixture_index fixtures_;
    int last_id_ = 0;
    std::vector<const kind_info*> thinned_;  ///< The kinds that have lost a member in this frame.

    struct drawable {
        int depth;
        int order;
        instance* item;
        const scenery_layer* layer;
    };
    std::vector<drawable> draw_order_;
};

}  // namespace engine
