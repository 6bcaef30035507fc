#include "engine/stage.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/headless/stand_ins.h"
#include "engine/actor.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr sprite_info two_frames{"two_frames", 0, 2, {-5, -5, 5, 5}, {-5, -5, 5, 5}};

class wall final : public fixture {
public:
    static constexpr kind_of<wall, fixture> kind{"wall"};
    wall() { is_solid = inert = true; }
};

/// Notes each of its handlers, and runs a test's code in them.
class witness final : public actor<instance> {
public:
    static constexpr kind_of<witness, instance> kind{"witness"};
    witness(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // Starts as a function that does nothing, as `note` calls it without a check and an empty
    // std::function would throw.
    std::function<void(const std::string&)> react = [](const std::string&) {};

private:
    void note(const std::string& event) {
        // The line goes in before the reaction runs, so whatever the reaction causes is logged
        // after it. The log gets the name too, as in "a timer3", while the reaction sees just
        // "timer3".
        log_.push_back(name_ + " " + event);
        react(event);
    }
    void on_animation_end() override { note("animation"); }
    void on_timer(int slot) override { note("timer" + std::to_string(slot)); }
    void on_input() override { note("input"); }
    void on_reply(const http_reply&) override { note("reply"); }
    void step() override { note("step"); }
    void on_outside_room() override { note("outside"); }
    void collide() override {
        on_contact<wall>([&](wall&) { note("wall"); });
    }
    void end_step() override { note("end"); }
    void draw(canvas&) override { note("draw"); }
    void on_destroy() override { note("destroy"); }

    std::string name_;
    std::vector<std::string>& log_;
};

constexpr std::array walls{placement{"wall", {0, 300}, {1000, 32}}};
constexpr room_layout yard{.name = "yard", .size = {1000, 400}, .placements = walls};
constexpr std::array kinds{entry_of<wall>()};
constexpr std::array<room_id, 1> rooms{yard};
constexpr repertoire one_room{{480, 320}, kinds, rooms};

class frames : public testing::Test {
protected:
    frames() { world.enter(yard); }

    witness& add(const char* name, vec2 at = {100, 100}) { return world.create<witness>(at, name, log); }
    /// The next frame's events that contain `word`.
    std::vector<std::string> next(std::string_view word = "") {
        log.clear();
        world.run_frame({}, picture);
        // An empty word is found at position 0 of any line, so the default keeps them all. The
        // match takes in the name as well, hence calls such as next("b "), with the space.
        std::erase_if(log, [&](const std::string& event) { return event.find(word) == std::string::npos; });
        return log;
    }

    drive::recording_mixer mixer;
    drive::scripted_device device;
    drive::memory_storage storage;
    drive::no_network http;
    drive::scripted_social social;
    save_area saves{storage, device};
    std::vector<std::string> log;
    canvas picture;
    // Declared last because it is built from the members above, and so destroyed first, while the
    // log that its witnesses hold by reference still exists.
    stage world{one_room, {mixer, device, storage, http, social}, saves, 1};
};

TEST_F(frames, run_pass_by_pass_in_creation_order_and_draw_the_deepest_first) {
    witness& a = add("a", {100, 290});
    witness& b = add("b", {-50, 0});
    a.sprite = b.sprite = two_frames;
    // Falling 10 from 290 would put the box at 295 to 305, into the wall whose top is at 300. b is
    // on the last of its two frames and its box ends at x -45, hence its animation and outside
    // events.
    a.set_vspeed(10);
    a.arm(3, 1);
    b.frame = 1;
    b.depth = 1;
    http.get("anything");

    EXPECT_THAT(next(), ElementsAre("b animation", "a timer3", "a input", "b input", "a reply", "b reply", "a step",
                                    "b step", "b outside", "a wall", "a end", "b end", "b draw", "a draw"));
    EXPECT_EQ(a.position.y, 290) << "a solid partner puts the mover back";
    // At y 290 the box ends at 295, so it drops 5, not 100. Touching at 300 still counts as free;
    // one pixel further does not.
    a.drop_to_contact(100);
    EXPECT_EQ(a.box().bottom, 300);
    EXPECT_TRUE(a.free_at());
    EXPECT_FALSE(a.free_at({0, 1}));
}

// Scenery never changes, so the layers under all that acts are the backdrop until the room is entered again.
TEST_F(frames, mark_the_scenery_under_all_that_acts_as_a_backdrop_of_each_visit) {
    static constexpr std::array layers{scenery_layer{.depth = 5}, scenery_layer{.depth = 3},
                                       scenery_layer{.depth = -1}};
    static constexpr room_layout garden{.name = "garden", .size = {1000, 400}, .scenery = layers};
    const auto backdrop_of_a_frame = [&] {
        next();
        std::vector<const scenery_layer*> drawn;
        for (const draw_command& command : picture.backdrop())
            drawn.push_back(std::get<scenery_command>(command).layer);
        return std::pair(drawn, picture.backdrop_version());
    };
    world.enter(garden);
    // Depth 4 lies between the layers at 5 and 3, so just the first is under it. On the second
    // visit a is gone, and b at depth 0 lets the layer at 3 in as well.
    add("a").depth = 4;
    const auto [first_visit, version] = backdrop_of_a_frame();
    EXPECT_THAT(first_visit, ElementsAre(&layers[0]));
    EXPECT_EQ(backdrop_of_a_frame().second, version);

    world.enter(garden);
    add("b").depth = 0;
    const auto [second_visit, next_version] = backdrop_of_a_frame();
    EXPECT_THAT(second_visit, ElementsAre(&layers[0], &layers[1]));
    EXPECT_NE(next_version, version);
}

TEST_F(frames, fire_a_due_timer_even_if_it_was_just_armed_again_and_a_new_one_no_sooner_than_the_next) {
    witness& a = add("a");
    witness& b = add("b");
    a.react = [&](const std::string& event) {
        if (event != "timer0") return;
        // b's slot 0 is due in this same frame and still fires. Its new 2.9 comes two frames
        // later, and the 0.2 one frame later, not at once.
        b.arm(0, 2.9);
        b.arm(1, 0.2);
    };
    a.arm(0, 1);
    b.arm(0, 1);
    EXPECT_THAT(next("timer"), ElementsAre("a timer0", "b timer0"));
    EXPECT_THAT(next("timer"), ElementsAre("b timer1"));
    EXPECT_THAT(next("timer"), ElementsAre("b timer0"));
    EXPECT_THAT(next("timer"), IsEmpty());
}

TEST_F(frames, leave_a_new_instance_out_of_the_pass_that_made_it) {
    add("a").react = [&](const std::string& event) {
        if (event == "step") add("new");
    };
    EXPECT_THAT(next("new"), ElementsAre("new end", "new draw"));
}

TEST_F(frames, destroy_at_once_and_once_and_never_on_leaving_the_room) {
    witness& a = add("a");
    const handle<witness> b = add("b");
    a.react = [&](const std::string& event) {
        if (event != "step" || !b) return;
        witness& doomed = *b;
        // b gets no step and no later event, since a steps first. The second call goes through the
        // reference because the handle is empty by then.
        doomed.remove();
        doomed.remove();
        EXPECT_FALSE(b);
        EXPECT_EQ(world.count<witness>(), 1);
    };
    EXPECT_THAT(next("b "), ElementsAre("b input", "b destroy"));

    const handle<witness> left_behind = a;
    add("luggage").persistent = true;
    world.restart_room();
    EXPECT_THAT(next("destroy"), IsEmpty());
    EXPECT_FALSE(left_behind);
    EXPECT_THAT(next("step"), ElementsAre("luggage step"));
}

TEST_F(frames, keep_the_direction_of_what_was_stopped) {
    witness& a = add("a");
    // -90 reads back as 270, which is down the screen: the speed of 3 set after both stops takes y
    // from 100 to 103.
    a.launch(-90, 5);
    a.set_speed(0);
    a.set_vspeed(0);
    a.set_speed(3);
    next();
    EXPECT_EQ(a.direction(), 270);
    EXPECT_EQ(a.position, (vec2{100, 103}));
}

TEST_F(frames, find_terrain_along_a_line_and_turn_masks_with_their_instance) {
    EXPECT_TRUE(world.line_meets<wall>({10, 10}, {900, 390}));
    EXPECT_TRUE(world.line_meets<wall>({-50, 310}, {2000, 310}));
    EXPECT_FALSE(world.line_meets<wall>({10, 300}, {900, 300})) << "along the surface";

    witness& a = add("a");
    a.sprite = two_frames;
    a.scale = {-3, 1};
    a.angle = 90;
    // The 10 by 10 mask becomes 30 by 10 under the scale and 10 by 30 after the quarter turn, so
    // it reaches 5 to each side and 15 up and down from (100, 100).
    EXPECT_EQ(a.box(), (rect{95, 85, 105, 115}));
}

}  // namespace
}  // namespace engine
