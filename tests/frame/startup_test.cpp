/*
 * Boots the game on the fixture's in-memory files, device, mixer and input, and checks what a
 * launch reads, writes and binds. The first part seeds the profile, layout or settings files,
 * boots, and compares the profile in memory with the files that are left. It tells apart a file
 * that cannot be opened, one that is no text, and one with single bad lines or values. The second
 * part pulls gamepads out and plugs them in again, counting frames until the request to reconnect
 * comes and goes. Files, device and mixer last through repeated boots in a test, so loops reset
 * what they compare.
 */
#include <array>

#include "baked/hud.h"
#include "baked/rooms.h"
#include "frame/feedback.h"
#include "frame/profile/profile.h"
#include "frame/profile/touch_layout.h"
#include "support/match_test.h"

namespace gravewick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::UnorderedElementsAre;

using starting = match_test;

TEST_F(starting, shows_the_loading_text_for_sixteen_frames_and_leaves_a_new_players_files) {
    launch();
    run(15);
    EXPECT_THAT(texts(), ElementsAre("LOADING..."));
    EXPECT_EQ(game().room(), room_startup);
    run();
    EXPECT_EQ(game().room(), room_main_menu);

    EXPECT_THAT(memory.files, UnorderedElementsAre(Key("data.dat"), Key("button_layout.ini"), Key("stranger.vokpro")));
    // The match runs from the [rank] header to the bracket that opens the next section, so it
    // fixes the seven keys, their order and the absence of an eighth.
    EXPECT_THAT(memory.files["data.dat"],
                HasSubstr("[rank]\nname=stranger\nlevel=1\nXP=2\npoints=1\nshots=1\nhits=1\nrank=recruit\n["));
    // One equals sign stands for one key. The 7 is the [rank] section checked above, and the sum
    // is 66; a key added to a new profile has to be counted here too.
    EXPECT_EQ(std::ranges::count(memory.files["data.dat"], '='), 7 + 3 + 4 + 26 + 11 + 8 + 3 + 3 + 1);
    EXPECT_EQ(stored("layout", "grenade_x", "button_layout.ini"), "450");
    EXPECT_EQ(stored("perks", "8", "stranger.vokpro"), "0");
    EXPECT_EQ(stored("perks", "9", "stranger.vokpro"), "");

    // A value other than the 450 written above shows that the second boot keeps an existing layout
    // and does not write the defaults over it.
    store("layout", "grenade_x", 16, "button_layout.ini");
    boot();
    EXPECT_EQ(profile().vok_points, 1);
    EXPECT_EQ(profile().rank_xp, 2);
    EXPECT_EQ(stored("layout", "grenade_x", "button_layout.ini"), "16");
}

TEST_F(starting, reads_the_sound_setting_as_each_platform_means_it) {
    struct expectation {
        platform_kind platform;
        int sound;
        double volume;
        bool full_screen;
    };
    using enum platform_kind;
    for (const expectation& each :
         {expectation{desktop, 0, 1, false}, expectation{desktop, 1, 1, true}, expectation{touch, 0, 0, false},
          expectation{console, 0, 0, true}, expectation{console, 1, 1, true}}) {
        // Both values outlive a boot. Without the reset, the full screen switched on by the second
        // row would still be on in the third, which expects it off.
        mixer.master_volume = 1;
        device.full_screen = false;
        store("settings", "sound", each.sound);
        boot(each.platform);
        EXPECT_EQ(mixer.master_volume, each.volume) << code_of(each.platform);
        EXPECT_EQ(device.full_screen, each.full_screen) << code_of(each.platform);
    }
}

TEST_F(starting, lets_the_vibration_setting_decide_on_haptics_except_on_the_console) {
    struct expectation {
        platform_kind platform;
        int vibration;
        bool felt;
    };
    using enum platform_kind;
    for (const expectation& each : {expectation{touch, 1, true}, expectation{touch, 0, false},
                                    expectation{desktop, 1, true}, expectation{console, 1, false}}) {
        store("settings", "vibration", each.vibration);
        boot(each.platform);
        device.haptics.clear();
        play_vibration(game(), haptic::pulse);
        const std::vector<int> felt = each.felt ? std::vector{code_of(haptic::pulse)} : std::vector<int>{};
        EXPECT_EQ(device.haptics, felt) << code_of(each.platform) << each.vibration;
    }
}

TEST_F(starting, on_a_phone_makes_any_build_but_the_consoles_a_touch_build) {
    device.os = operating_system::android;
    boot(platform_kind::desktop);
    EXPECT_TRUE(game().on(platform_kind::touch));
    boot(platform_kind::console);
    EXPECT_TRUE(game().on(platform_kind::console));
}

TEST_F(starting, reads_impossible_values_as_their_defaults_and_plays_on) {
    // A zero level, a nan, a negative perk and numbers far too large. A bad value falls back
    // alone, to the default of its own field: level becomes 1 and kills 0, while the quoted 1
    // under trophys is still read as a 1.
    memory.files["data.dat"] =
        "[rank]\nlevel=0\nXP=nan\nselected_perk=-3\nhits=0\nskill7=1e300\nkills=9e18\n[clothing]\nhair=400\n"
        "b1_ppants=16\n[phones]\ntotal=7\n[challenges]\n0=9\n[trophys]\n3=\"1\"\n[game]\ncontrol_scheme=0\n";
    begin(game_mode::wwz, 1);
    EXPECT_EQ(profile().rank_level, 1);
    EXPECT_EQ(profile().rank_xp, 1);
    // The file has no points line, so this is the default for an absent key, not the one point
    // that a new player starts with.
    EXPECT_EQ(profile().vok_points, 0);
    EXPECT_EQ(profile().kills, 0);
    EXPECT_EQ(profile().perk_selected, perk_id::none);
    EXPECT_EQ(profile().clothing_hair, 0);
    EXPECT_EQ(profile().found_bots, 0);
    EXPECT_EQ(profile().cha[0], cup_level::none);
    EXPECT_EQ(profile().control_scheme, stick_scheme::fixed_sticks);
    EXPECT_TRUE(profile().trophy[3]);
    EXPECT_EQ(hero().skill(skill_id::runner), 0);
}

TEST_F(starting, keeps_the_export_inside_the_save_area) {
    // Slash, backslash, colon and newline drop out of the file name, which leaves "..abc". The
    // dots may stay, since without a separator they lead to no other directory. Inside the file
    // the name is kept in full.
    store("rank", "name", "../a\\b:c\n");
    boot();
    EXPECT_EQ(stored("rank", "name", "..abc.vokpro"), "../a\\b:c\n");
}

TEST_F(starting, never_writes_over_a_profile_that_it_cannot_read) {
    memory.files["data.dat"] = "[rank]\npoints=500\n";
    memory.unreadable = true;
    begin();
    // The hundred frames give later saves their chance to overwrite the file, and a warning
    // repeated in play would break the count of one below.
    run(100);
    EXPECT_EQ(memory.files["data.dat"], "[rank]\npoints=500\n");
    EXPECT_THAT(device.warnings, Contains(HasSubstr("data.dat")).Times(1));
}

TEST_F(starting, keeps_a_profile_that_is_no_text_aside_and_begins_a_new_one) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The
    // digit 5 is spelled \x35 because a 5 right after \0 would be read as part of the octal
    // escape.
    const std::string written_as_utf16 = "\xff\xfe[\0r\0a\0n\0k\0]\0\n\0p\0o\0i\0n\0t\0s\0=\0\x35\0\n\0"s;
    const std::string big_endian_without_mark = "\0[\0r\0a\0n\0k\0]\0\n\0p\0o\0i\0n\0t\0s\0=\0\x35\0\n"s;
    for (const std::string& bytes :
         {written_as_utf16, big_endian_without_mark, "[rank]\npoints=500\n\0\0\0"s, "\xfe\xff"s}) {
        // The first name for a kept copy is already taken, so the new bytes have to go to the one
        // ending in -2 and the older copy has to survive. A second attempt during the ten frames
        // would create -3.
        memory.files = {{"data.dat", bytes}, {"data.dat.unreadable", "an older one"}};
        device.warnings.clear();
        boot();
        run(10);
        EXPECT_EQ(memory.files["data.dat.unreadable"], "an older one");
        EXPECT_EQ(memory.files["data.dat.unreadable-2"], bytes);
        EXPECT_FALSE(memory.files.contains("data.dat.unreadable-3")) << "kept once";
        EXPECT_EQ(profile().vok_points, 1);
        EXPECT_EQ(stored("rank", "name"), "stranger") << "a new player's profile";
        EXPECT_THAT(device.warnings, Contains(HasSubstr("data.dat.unreadable-2")).Times(1));
    }

    memory.files = {{"data.dat", written_as_utf16}};
    // With no room for a copy, starting a new profile would destroy the one original. The map has
    // to hold data.dat alone, byte for byte.
    memory.full = true;
    boot();
    run(10);
    EXPECT_THAT(memory.files, ElementsAre(Pair("data.dat", written_as_utf16))) << "with no room to keep it, left alone";
}

TEST_F(starting, reads_a_profile_edited_by_hand_as_it_stands) {
    // A UTF-8 byte order mark, CRLF line ends, both comment signs, spaces around an equals sign, a
    // word where a number belongs and an extra key. The kills fall back to 0 and the points are
    // still read as 500.
    const std::string edited =
        "\xef\xbb\xbf; By hand\r\n\r\n[rank]\r\npoints = 500\r\nkills=lots\r\n# mine\r\nmood=fine\r\n";
    memory.files = {{"data.dat", edited}};
    boot();
    run(10);
    EXPECT_EQ(profile().vok_points, 500);
    EXPECT_EQ(profile().kills, 0);
    EXPECT_EQ(stored("rank", "mood"), "fine");
    EXPECT_FALSE(memory.files.contains("data.dat.unreadable"));
    EXPECT_THAT(device.warnings, IsEmpty());
}

TEST_F(starting, keeps_every_line_that_it_can_read_of_each_file_and_skips_the_rest) {
    // One tail is a whole line without an equals sign, the other a key broken off at the end of
    // the file.
    for (const char* cut_short : {"note to self\n", "kil"}) {
        memory.files = {{"data.dat", "[rank]\nname=Hero\nlevel=7\npoints=55\n" + std::string(cut_short)},
                        {"button_layout.ini", "[layout]\r\ngrenade_x=16\r\nmoved it\r\ngrenade_y=20"},
                        {"settings.ini", "mine\n[game]\nload=1\ncurrent_round=12\n?\ncurrent_mon"}};
        device.warnings.clear();
        begin();
        EXPECT_EQ(profile().rank_name, "Hero");
        EXPECT_EQ(profile().rank_level, 7);
        EXPECT_EQ(profile().vok_points, 55);
        EXPECT_EQ(stored_place(game(), touch_button::grenade), (vec2{16, 20}));
        EXPECT_EQ(match().level, 12) << "the quick save";
        EXPECT_THAT(memory.files, Not(Contains(Key(EndsWith(".unreadable")))));
        EXPECT_THAT(device.warnings, IsEmpty());
    }
}

class gamepads : public match_test {
protected:
    bool asks_for_pad() { return shows("PLEASE RECONNECT CONTROLLER"); }
};

TEST_F(gamepads, a_pad_lost_in_a_match_pauses_it_until_one_has_been_back_for_ten_frames) {
    boot(platform_kind::console);
    run(10);
    begin();
    input.connect_pad(0, false);
    run(30);
    EXPECT_TRUE(asks_for_pad() && game().paused());

    // Pad 1 is there for five frames, fewer than the ten that count as a return, so the request
    // stays.
    input.connect_pad(1, true);
    run(5);
    input.connect_pad(1, false);
    run(30);
    EXPECT_TRUE(asks_for_pad()) << "the pad was gone again at the confirmation";

    // The request is still up after ten frames and gone in the eleventh. The pad that returns need
    // not be the one that was lost: pad 0 went, and the controller is now 3.
    input.connect_pad(3, true);
    run(10);
    EXPECT_TRUE(asks_for_pad());
    run();
    EXPECT_FALSE(asks_for_pad() || game().paused());
    EXPECT_EQ(game().controller, 3);
}

TEST_F(gamepads, a_pad_lost_in_the_pause_menu_is_asked_for_over_it_and_the_menu_stays) {
    boot(platform_kind::console);
    run(10);
    begin();
    tap(pad_button::start);
    ASSERT_EQ(game().dialog.kind, dialog_kind::three_buttons);

    input.connect_pad(0, false);
    run(2);
    EXPECT_TRUE(asks_for_pad());
    run(30);
    EXPECT_TRUE(asks_for_pad());

    input.connect_pad(0, true);
    // Twelve frames cover the eleven that a return takes. The pause menu then has to take input
    // again, which the tap that continues the match proves.
    run(12);
    EXPECT_FALSE(asks_for_pad());
    EXPECT_TRUE(game().paused() && game().dialog.kind == dialog_kind::three_buttons);
    tap(pad_button::a);
    EXPECT_FALSE(game().paused()) << "continue";
}

TEST_F(gamepads, are_asked_for_in_every_room_that_the_player_goes_to_until_one_is_back) {
    boot(platform_kind::console);
    run(10);
    input.connect_pad(0, false);
    run(2);
    // The pad stays away through the whole list, so the request and its pause have to come up anew
    // after each change of room.
    for (const room_id room : std::to_array<room_id>({room_game_settings, room_select_map, room_player, room_settings,
                                                      room_button_layout, room_help, room_credits, room_rank,
                                                      room_facebook, map_test, map_city, map_factory, map_carneval})) {
        visit(room);
        run(2);
        EXPECT_TRUE(asks_for_pad() && game().paused()) << room->name;
    }
    input.connect_pad(0, true);
    run(12);
    EXPECT_FALSE(asks_for_pad());
    EXPECT_THAT(drawn(spr_gamepad_controller), Not(IsEmpty())) << "the picture of the controls that it covered";

    // START in the main menu fades into the mode room, and the pad is lost on the way there.
    boot(platform_kind::console);
    run(200);
    tap(pad_button::a);
    input.connect_pad(0, false);
    EXPECT_TRUE(run_until([this] { return game().room() == room_game_settings; }, 200));
    run(2);
    EXPECT_TRUE(asks_for_pad());
}

TEST_F(gamepads, are_watched_even_for_someone_who_leaves_the_main_menu_at_once) {
    // The other console tests spend at least ten frames in the main menu first. This one leaves
    // right after the boot, so the watch on the pads must not depend on that time.
    boot(platform_kind::console);
    visit(room_player);
    run(10);
    input.connect_pad(0, false);
    run(2);
    EXPECT_TRUE(asks_for_pad());
}

TEST_F(gamepads, the_console_binds_the_first_pad_and_the_desktop_the_last_without_ever_asking) {
    // Pad 0 is connected too, as the console half shows by binding it. The desktop takes 3, the
    // highest, and stays silent when that pad goes.
    input.connect_pad(1, true);
    input.connect_pad(3, true);
    boot(platform_kind::desktop);
    EXPECT_EQ(game().controller, 3);
    input.connect_pad(3, false);
    run(30);
    EXPECT_FALSE(asks_for_pad());

    store("rank", "name", debug_name);
    boot(platform_kind::console);
    run(40);
    EXPECT_EQ(game().controller, 0);
    EXPECT_TRUE(shows("FPS: 30/30"));
    EXPECT_THAT(device.warnings, IsEmpty());
}

}  // namespace
}  // namespace gravewick
