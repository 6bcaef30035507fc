/*
 * Drives the whole game through text commands, as an outside program would, and checks the JSON
 * that comes back. Each line goes to one driver, which starts afresh in every test with an empty
 * save folder and a fixed date. Commands change the game or its input, run moves it on by frames,
 * and state reports what is there. A command that fails answers with an error and leaves the
 * driver fit for the next one.
 */
#include "drive/driver.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/sdl/sdl.h"
#include "support/scratch_folder.h"

namespace {

using nlohmann::json;

class driving : public testing::Test {
protected:
    // Parsing throws when a reply is not valid JSON, so each call checks the form of the answer as
    // well.
    json ask(const std::string& line) { return json::parse(driver.answer(line)); }
    // For commands that have nothing to report: the reply must be exactly ok, with no further
    // members.
    void tell(const std::string& line) { EXPECT_EQ(ask(line), (json{{"ok", true}})) << line; }
    // Matches the exact kind only, so a parent's name does not find its children here, as it does
    // in the remove command. It asks for the state, which also empties the list of sounds; read
    // those first if a test needs them.
    json instances_of(std::string_view kind) {
        const json state = ask("state");
        json found = json::array();
        for (const json& each : state["instances"]) {
            if (each["kind"] == kind) found.push_back(each);
        }
        return found;
    }

    // Must stand before the driver, which takes its path when it is built and is destroyed before
    // the folder.
    scratch_folder folder;
    drive::driver driver{{.save_dir = folder.path, .date = {2026, 10, 31}}};
};

TEST_F(driving, stands_before_the_first_frame_and_runs_into_the_menu) {
    EXPECT_EQ(ask("state")["frame"], 0);
    const json ran = ask("run 2");
    EXPECT_EQ(ran["frame"], 2);
    EXPECT_TRUE(ran["ms_mean"] > 0 && ran["ms_mean"] <= ran["ms_max"] && ran["ms_p99"] <= ran["ms_max"]);
    EXPECT_EQ(ask("state")["texts"], json{"LOADING..."});

    ask("run 20");
    EXPECT_EQ(ask("state")["room"], "room_main_menu");
    EXPECT_TRUE(exists(folder.path / "data.dat"));
}

TEST_F(driving, answers_a_bad_command_with_an_error_and_goes_on) {
    // Covers unknown words, missing and malformed numbers, values out of range and unknown names.
    // The byte ff is not valid UTF-8, and the reply to it must still parse. Setting hp fails
    // because no player exists yet.
    for (const char* line : {"",
                             "dance",
                             "\xff",
                             "run",
                             "run -1",
                             "run 1.5",
                             "key f1 down",
                             "key a sideways",
                             "pointer 2 down 0 0",
                             "pointer 0 down 5",
                             "pad 4 connect",
                             "pad 0 lx 2",
                             "pad 0 z down",
                             "room attic",
                             "match room_help 1 0",
                             "match map_test 4 0",
                             "set luck 1",
                             "set hp 5",
                             "create unicorn 0 0",
                             "move unicorn 0 0",
                             "screenshot"}) {
        EXPECT_TRUE(ask(line)["error"].is_string()) << line;
    }
    const json state = ask("state");
    // None of the refused commands may have run a frame or changed the room.
    EXPECT_EQ(state["frame"], 0);
    EXPECT_EQ(state["room"], "room_startup");
}

TEST_F(driving, reaches_into_the_room) {
    tell("room room_credits");
    tell("set money 70");
    // Clears any probes that the room brings along, so that the count below is that of the two
    // created here.
    tell("remove gamepad_probe");
    tell("create gamepad_probe 1 2");
    tell("create gamepad_probe 3 4");
    tell("move gamepad_probe 5.5 -6");
    // Compared as text, because as JSON numbers 70 and 70.0 would be equal.
    EXPECT_EQ(ask("state")["money"].dump(), "70");
    const json probes = instances_of("gamepad_probe");
    ASSERT_EQ(probes.size(), 2);
    // Moving by kind affects the first probe alone; the second keeps its x of 3.
    EXPECT_EQ((json{probes[0]["x"], probes[0]["y"], probes[1]["x"]}), (json{5.5, -6, 3}));

    // Every object descends from instance, so this empties the room.
    tell("remove instance");
    EXPECT_TRUE(ask("state")["instances"].empty());
}

TEST_F(driving, creates_effects_and_finds_children_by_their_parents_name) {
    tell("match map_test 1 0");
    ask("run 1");
    const json hero = instances_of("player").at(0);
    for (const std::string kind : {"shell", "bloodyhead", "headshotdead_zombie", "pickup_famas"}) {
        tell("create " + kind + ' ' + hero["x"].dump() + ' ' + hero["y"].dump());
        EXPECT_FALSE(instances_of(kind).empty()) << kind;
    }
    // The pickup goes although only its parent is named, and the carriage return at the end of the
    // line is ignored.
    tell("remove weapon_parent\r");
    EXPECT_TRUE(instances_of("pickup_famas").empty());
}

TEST_F(driving, answers_with_an_error_when_the_match_has_lost_what_it_needs) {
    for (const std::string kind : {"player", "bot_weapon"}) {
        // The second round starts a new match on the driver whose last run failed, which shows
        // that it recovers.
        tell("match map_test 1 1");
        EXPECT_EQ(ask("run 30").count("error"), 0);
        tell("remove " + kind);
        EXPECT_TRUE(ask("run 30").contains("error")) << kind;
    }
}

TEST_F(driving, does_not_wait_for_a_start_up_that_was_removed) {
    tell("remove startup");
    // Changing the room has to give up with an error here, not run frames for ever while it waits
    // for the start-up to finish.
    EXPECT_TRUE(ask("room room_help").contains("error"));
}

TEST_F(driving, equips_the_player_of_a_match) {
    tell("match map_test 1 0");
    ask("run 1");
    tell("set weapon 109");
    tell("set hp 4");
    // The state is read after this refusal, so the weapon must still be 109.
    EXPECT_TRUE(ask("set weapon 99").contains("error"));
    const json state = ask("state");
    EXPECT_EQ(state["weapon"], 109);
    EXPECT_GT(state["cur_w_bul"], 0);
    EXPECT_EQ(instances_of("player").at(0)["hp"], 4);

    tell("pointer 0 down 400 160");
    ask("run 10");
    const json after = ask("state");
    // The pointer held down fires the weapon, which uses up bullets and makes sounds.
    EXPECT_LT(after["cur_w_bul"], state["cur_w_bul"]);
    EXPECT_FALSE(after["sounds"].empty());
    // Sounds are handed over once: the previous state took them, and no frame has run since.
    EXPECT_TRUE(ask("state")["sounds"].empty());
}

TEST_F(driving, takes_a_screenshot_of_the_last_frame) {
    ask("run 1");
    // The blank in the name checks that the rest of the line is taken as one path.
    const std::string file = folder.path / "a picture.png";
    tell("screenshot " + file);
    const platform::surface_ptr shot(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(1440, 960));
    // Row 495 lies just below the middle of the 960 rows, where the letters are.
    const auto* row = static_cast<const Uint8*>(shot->pixels) + 495 * shot->pitch;
    EXPECT_GT(std::count(row, row + shot->pitch, 255), 100) << "the white letters of LOADING...";
    // A file stands where this path needs a folder, so the picture cannot be written.
    EXPECT_TRUE(ask("screenshot " + file + "/below.png").contains("error"));
}

}  // namespace
