/*
 * Runs a room frame by frame: `run_frame` takes the input, leads the active instances through the
 * phases of `update`, draws them, and only then drops the removed ones and changes rooms.
 * Instances come in through `admit`, which gives them an owner and, by way of `enlist`, a place in
 * the lists by kind and in the fixture index. `owned_` and `inert_` keep them alive, while
 * `active_` and `members_` hold bare pointers that must not be read once the owner has let go. A
 * room has to be entered before the first frame, because `draw` reads through `room_`.
 */
#include "engine/stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

const kind_entry* repertoire::find_kind(std::string_view name) const {
    const auto found = std::ranges::find(kinds, name, &kind_entry::name);
    return found == kinds.end() ? nullptr : &*found;
}

room_id repertoire::find_room(std::string_view name) const {
    const auto found = std::ranges::find_if(rooms, [name](room_id each) { return each->name == name; });
    return found == rooms.end() ? room_id{} : *found;
}

// The cosmetic source is seeded with the first number of the main one, so `random_` must stay
// declared before `cosmetic_random_`. One seed thus settles both sequences.
stage::stage(const repertoire& repertoire, const engine::ports& ports, save_area& saves, std::uint64_t seed)
    : repertoire_(repertoire),
      ports_(ports),
      saves_(saves),
      audio_(ports.mixer),
      random_(seed),
      cosmetic_random_(random_.next()) {}

stage::outcome stage::run_frame(const input_frame& input, canvas& canvas) {
    ++frame_number_;
    input_.begin_frame(input);
    audio_.advance_frame();
    begin_frame();
    update();
    draw(canvas);
    forget_removed();
    saves_.flush();
    // A change of room waits until here because `enter` destroys instances whose handlers may
    // still be running earlier in the frame. A restart or an end takes precedence over it.
    if (next_room_ && outcome_ == outcome::running) enter(next_room_);
    return outcome_;
}

void stage::update() {
    const roster<instance> active(active_);
    // Has to come before the other phases, so that `previous` holds where the instance stood when
    // the update began.
    for (instance& each : active) each.previous = each.position;
    for (instance& each : active) each.animate();
    for (instance& each : active) each.count_down_timers();
    for (instance& each : active) each.fire_timers();
    for (instance& each : active) each.on_input();
    for (const http_reply& reply : ports_.http.take_replies()) {
        for (instance& each : active) each.on_reply(reply);
    }
    for (instance& each : active) each.step();
    for (instance& each : active) each.move();
    for (instance& each : active) each.check_bounds();
    for (instance& each : active) each.collide();
    for (instance& each : active) each.end_step();
}

void stage::draw(canvas& canvas) {
    draw_order_.clear();
    int order = 0;
    for (const scenery_layer& layer : room_->scenery) draw_order_.push_back({layer.depth, order++, nullptr, &layer});
    for (instance& each : roster<instance>(active_)) draw_order_.push_back({each.depth, order++, &each, nullptr});
    // Greater depths are drawn first and so lie underneath. The sort is not stable, hence the
    // running number: at equal depth scenery comes before instances, and instances keep their
    // order in `active_`.
    std::ranges::sort(draw_order_, {}, [](const drawable& each) { return std::pair(-each.depth, each.order); });

    canvas.begin(room_, view());
    // A room's scenery never changes, so the layers under all that acts are drawn alike until the room is entered
    // again.
    bool under_all = true;
    for (const drawable& each : draw_order_) {
        if (under_all && !each.layer) {
            // The count of entries serves as the key rather than the room, so entering the same
            // room again gives a new one.
            canvas.mark_backdrop(rooms_entered_);
            under_all = false;
        }
        if (each.layer) {
            canvas.scenery(*each.layer);
        } else if (each.item->visible && !each.item->removed()) {
            each.item->draw(canvas);
        }
    }
}

void stage::enter(room_id room) {
    saves_.sync();
    room_ = room;
    next_room_ = {};
    view_corner = {};
    ++rooms_entered_;

    // From here until the lists below are cleared, `active_` and `members_` may point to destroyed
    // instances.
    std::erase_if(owned_, [](const auto& each) { return !each->persistent || each->removed(); });
    inert_.clear();
    active_.clear();
    members_.clear();
    thinned_.clear();
    fixtures_.reset(room->size);
    for (const auto& each : owned_) {
        active_.push_back(each.get());
        enlist(*each);
    }
    begin_room();

    // All of them are there before the first is told so: a create handler finds the terrain and markers of its room.
    std::vector<instance*> placed;
    placed.reserve(room->placements.size());
    for (const placement& each : room->placements) placed.push_back(&admit(each));
    for (std::size_t index = 0; index < placed.size(); ++index) {
        // An earlier create handler may have removed this one. Its pointer is still good, since
        // owners drop removed instances only in `forget_removed` or `enter`.
        if (placed[index]->removed()) continue;
        placed[index]->on_create();
        placed[index]->set_up(room->placements[index]);
    }
    saves_.flush();
}

void stage::go_to_next_room() {
    const auto current = std::ranges::find(repertoire_.rooms, room_);
    // In the last room the distance to the end is 1, and for a room outside the repertoire it is
    // 0; both leave the request unchanged. At index 1 of three rooms it is 2, so index 2 is next.
    if (repertoire_.rooms.end() - current > 1) go_to(*std::next(current));
}

instance& stage::create(const placement& placement) {
    instance& made = admit(placement);
    made.on_create();
    made.set_up(placement);
    return made;
}

instance& stage::admit(const placement& placement) {
    const kind_entry* entry = repertoire_.find_kind(placement.kind);
    if (!entry) throw std::invalid_argument("there is no kind named " + std::string(placement.kind));
    std::shared_ptr<instance> made = entry->make();
    // A placement without a size keeps the body that the constructor chose.
    if (placement.size != vec2{}) made->body = rect::at({}, placement.size);
    return admit(std::move(made), *entry->kind, placement.position);
}

instance& stage::admit(std::shared_ptr<instance> made, const kind_info& kind, vec2 position) {
    instance& member = *made;
    member.stage_ = this;
    member.kind_ = &kind;
    member.id_ = ++last_id_;
    member.position = member.previous = member.start = position;
    enlist(member);

    const fixture* fixed = member.as<fixture>();
    // An inert fixture is never updated or drawn, but can still be found by kind and by area. Its
    // memory stays until the next room is entered, even when it is removed sooner.
    if (fixed && fixed->inert) {
        inert_.push_back(std::move(made));
    } else {
        active_.push_back(&member);
        owned_.push_back(std::move(made));
    }
    return member;
}

void stage::enlist(instance& member) {
    // Listing a member under its ancestors too is what lets `all<T>()` include derived kinds.
    for (const kind_info* kind = member.kind_; kind; kind = kind->parent) members_[kind].push_back(&member);
    if (fixture* fixed = member.as<fixture>()) fixtures_.insert(*fixed);
}

// A fixture leaves the index at once, so later area queries miss it. The lists are only marked
// here, because the caller may be in the middle of walking one.
void stage::note_removal(instance& member) {
    if (const fixture* fixed = member.as<fixture>()) fixtures_.erase(*fixed);
    for (const kind_info* kind = member.kind_; kind; kind = kind->parent) {
        if (std::ranges::find(thinned_, kind) == thinned_.end()) thinned_.push_back(kind);
    }
}

void stage::forget_removed() {
    if (thinned_.empty()) return;
    const auto removed = [](const auto& each) { return each->removed(); };
    // The owners must come last: the test reads each instance through pointers that dangle once
    // `owned_` lets go.
    for (const kind_info* kind : thinned_) std::erase_if(members_[kind], removed);
    thinned_.clear();
    std::erase_if(active_, removed);
    std::erase_if(owned_, removed);
}

void stage::fail_for_lack_of(std::string_view kind) const {
    throw std::logic_error(std::string(room_->name) + " holds no " + std::string(kind));
}

}  // namespace engine
