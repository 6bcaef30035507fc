#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/headless/stand_ins.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/save_area.h"
#include "engine/text.h"

namespace engine {
namespace {

class saving : public testing::Test {
protected:
    // The storage and the device must come before the save area, which is built on them, and the
    // file is a reference to what that area hands out.
    drive::memory_storage storage;
    drive::scripted_device device;
    save_area saves{storage, device};
    save_file& file = saves.file("f");
};

TEST_F(saving, any_text_reads_back_and_adds_no_key) {
    for (const std::string text :
         {"a\n[rank]\npoints=999", " lead and trail ", "\"quoted\"", "back\\x41slash\r", "Jörg=1;#[]", "", "\t"}) {
        file.write("rank", "name", text);
        saves.sync();
        EXPECT_EQ(file.text("rank", "name", "missing"), text);
        // One line for the section and one for the key: a line break within the text must be
        // escaped, or "points=999" would turn into a key of its own.
        EXPECT_EQ(std::ranges::count(storage.files["f"], '\n'), 2);
    }
}

TEST_F(saving, a_bad_number_reads_as_its_fallback_and_unknown_keys_survive_in_order) {
    const std::string before = "[s]\nz=nan\ny=1e999\nx=3cm\nw=-1\nv=11\nu=\n";
    storage.files["f"] = before + " quoted = \"7\" \r\n";
    // In turn: not a number, too large to hold, trailing letters, below the range, above it, empty
    // and missing. Each gives the fallback of 5.
    for (const char* key : {"z", "y", "x", "w", "v", "u", "absent"}) EXPECT_EQ(file.whole("s", key, 5, {0, 10}), 5);
    file.add("s", "quoted", 1000000);
    saves.flush();
    // The quotes and blanks round the 7 are no obstacle to adding to it. Only the changed line is
    // rewritten in plain form; the bad ones stay exactly as they were.
    EXPECT_EQ(storage.files["f"], before + "quoted=1000007\n");
}

TEST_F(saving, a_text_file_of_any_shape_keeps_every_line_that_it_can_read) {
    // The shapes are notes between keys, stray lines everywhere, both kinds of carriage-return
    // line ends, a byte order mark with a byte that is not UTF-8, and files cut off in the middle
    // of a line.
    for (const std::string text : {
             "[rank]\nlevel=7\nnote to self\n[time]\nhour=3\n",
             "stray\n[rank]\nstray\nlevel=7\nstray\n[time]\nstray\nhour=3\nstray\n",
             "[rank]\r\nlevel=7\r\n\r\nnote\r\n[time]\r\nhour=3",
             "[rank]\rlevel=7\rnote\r[time]\rhour=3\r",
             "\xef\xbb\xbf[rank]\nname=J\xf6rg\n\tlevel = 7 \n[time]\nhour=3\n[clo",
             "[rank]\nlevel=7\n[time]\nhour=3\npoi",
         }) {
        storage.files = {{"f", text}};
        // Picks up the text that was just put into the storage, in place of the values from the
        // round before.
        saves.sync();
        // The fallback differs from the stored 7, so a lost line cannot pass unnoticed.
        EXPECT_EQ(file.whole("rank", "level", 1), 7) << text;
        EXPECT_EQ(file.whole("time", "hour", 0), 3) << text;
        file.write("time", "minute", 1);
        saves.flush();
        EXPECT_THAT(storage.files["f"], testing::StartsWith("[rank]\n")) << text;
        EXPECT_THAT(storage.files["f"], testing::HasSubstr("level=7\n")) << text;
        // The new key joins its section right after the last good line, so the broken tail of a
        // file must not come between or after them.
        EXPECT_THAT(storage.files["f"], testing::EndsWith("hour=3\nminute=1\n")) << text;
        EXPECT_EQ(storage.files.size(), 1U) << "nothing set aside";
    }
    storage.files = {{"f", ""}};
    saves.sync();
    // An empty file counts as present, and its keys read as their fallbacks without a warning.
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.whole("rank", "level", 1), 1);
    EXPECT_TRUE(device.warnings.empty());
}

TEST_F(saving, a_failed_write_is_reported_once_and_goes_out_with_the_next) {
    storage.files["f"] = "[s]\nold=1\n";
    storage.full = true;
    // Two writes fail one after the other, yet there is a single warning and the old text stays
    // whole.
    for (const char* key : {"a", "b"}) {
        file.write("s", key, 2);
        saves.sync();
    }
    EXPECT_EQ(storage.files["f"], "[s]\nold=1\n");
    EXPECT_EQ(device.warnings.size(), 1U);

    storage.full = false;
    file.write("s", "c", 3);
    saves.flush();
    // Values from the failed writes are kept in memory and go out in the order in which they were
    // set.
    EXPECT_EQ(storage.files["f"], "[s]\nold=1\na=2\nb=2\nc=3\n");
}

TEST_F(saving, a_file_that_cannot_be_read_is_reported_and_never_overwritten) {
    storage.files["f"] = "precious";
    storage.unreadable = true;
    // The file is first looked at while it cannot be read. It still counts as existing, and what
    // is written to it afterwards must not replace the contents, even once reading works again.
    EXPECT_TRUE(file.exists());
    file.write("s", "k", 1);
    storage.unreadable = false;
    saves.sync();
    EXPECT_EQ(storage.files["f"], "precious");
    EXPECT_EQ(device.warnings.size(), 1U);
}

TEST_F(saving, two_games_on_one_folder_keep_each_others_values) {
    save_area other_game{storage, device};
    other_game.file("f").write("s", "sound", 0);
    file.write("s", "weapon", 1);
    saves.flush();
    other_game.flush();
    file.write("s", "kills", 2);
    saves.flush();
    // Each flush merges its own changes into what the storage holds by then. Writing out a whole
    // remembered copy instead would drop the other game's key.
    EXPECT_EQ(storage.files["f"], "[s]\nweapon=1\nsound=0\nkills=2\n");
}

TEST(input, a_tap_between_two_frames_is_not_lost_and_backspace_rubs_out_a_whole_character) {
    input_recorder recorder;
    input_state state;
    recorder.type("aö");
    recorder.set_key(key::backspace, true);
    recorder.set_key(key::backspace, false);
    state.begin_frame(recorder.take());
    // The key is already up when the frame begins, but all three are reported in this one frame.
    // The next frame must show none of them.
    EXPECT_TRUE(state.pressed(key::backspace) && state.held(key::backspace) && state.released(key::backspace));
    state.begin_frame(recorder.take());
    EXPECT_FALSE(state.pressed(key::backspace) || state.held(key::backspace));
    // The ö takes two bytes in UTF-8 and both have to go. The text also outlasts the second frame,
    // in which nothing was typed.
    EXPECT_EQ(state.typed(), "a");
}

TEST(audio, a_sound_plays_for_its_length_and_a_faded_track_is_heard_again) {
    constexpr sound_info second{"second", 3, 1.0, false, ""};
    drive::recording_mixer mixer;
    audio_system audio(mixer);
    audio.play(second);
    audio.fade(second, 0, 900);
    // At 30 frames a second the sound of one second ends with the 30th frame. Fading to silence
    // does not end it sooner.
    for (int frame = 0; frame < 29; ++frame) audio.advance_frame();
    EXPECT_TRUE(audio.playing(second));
    EXPECT_EQ(mixer.volumes["second"], 0);
    audio.advance_frame();
    EXPECT_FALSE(audio.playing(second));
    audio.stop_all();
    // Stopping restores the volume, or the next play of the same sound would be silent.
    EXPECT_EQ(mixer.volumes["second"], 1);
}

TEST(paths, lead_round_a_wall_and_turn_the_follower_at_their_end) {
    path_grid grid({96, 96}, 32);
    grid.block({32, 0, 64, 96});
    // The wall fills the middle column of the 3 by 3 cells, so there is no way across until a cell
    // is freed.
    EXPECT_FALSE(grid.plan({16, 16}, {80, 16}));
    grid.free_cell_at({32, 64});
    const path route = grid.plan({16, 16}, {80, 16}).value();
    // Down, across and up again, 64 each. A shorter length would mean that the route cuts the
    // corners of the wall.
    EXPECT_EQ(route.length(), 192);

    path_follower follower;
    // The follower starts 100 to the right of the route, and the route is shifted to match. A step
    // of 100 goes 64 down and 36 across to 52,80, hence 152,80.
    follower.follow(route, {116, 16}, 100);
    EXPECT_EQ(follower.advance(), (vec2{152, 80}));
    EXPECT_EQ(follower.advance(), (vec2{180, 16}));
    EXPECT_EQ(follower.direction(), 90);
    // The second step would go past 192, so it stops at the end. The direction stays that of the
    // last stretch, upwards, and the negative speed sends the follower back.
    EXPECT_EQ(follower.speed, -100);
}

TEST(paths, tell_how_far_a_walker_beside_the_path_has_still_to_go) {
    const path route{{{0, 0}, {0, 100}, {50, 100}}};
    // The nearest point of the route counts: 0,30 lies 30 along it, and 40,100 lies 100 + 40.
    // Before the start the answer is 0.
    EXPECT_EQ(route.reach_of({-20, 30}), 30);
    EXPECT_EQ(route.reach_of({40, 130}), 140);
    EXPECT_EQ(route.reach_of({-10, -10}), 0);

    path_follower follower;
    follower.follow(route, {200, 0}, 4);
    EXPECT_EQ(follower.distance_left({200, 0}), 150);
    // The route is shifted by 200 here, so this walker stands at 20,60 on it. The nearest point is
    // 0,60, which leaves 150 - 60 = 90.
    EXPECT_EQ(follower.distance_left({220, 60}), 90);
    EXPECT_EQ(follower.distance_left({300, 100}), 0);
}

}  // namespace
TEST(utf8, malformed_bytes_become_replacement_characters) {
    EXPECT_EQ(decode_utf8("aä€😀"), U"aä€😀");
    // A stray continuation byte, an overlong form, a surrogate, an impossible byte and a sequence
    // cut short each become one replacement, not one per byte, and the bars between them survive.
    EXPECT_EQ(decode_utf8("\x80|\xc0\xaf|\xed\xa0\x80|\xff|\xe2\x82"), U"\ufffd|\ufffd|\ufffd|\ufffd|\ufffd");
}

}  // namespace engine
