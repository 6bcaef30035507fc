/*
 * Drives the menu rooms by pointer, key and pad and checks what the player sees and what is saved.
 * Tests seed the profile with store(), open a room, act on its buttons, and read the result from
 * the current room, the draw commands of the last picture or the stored values. Since profile() is
 * the copy in memory, some tests give it and the store different values to tell which one the game
 * goes by. The map_selection fixture adds the ring of map cards, where taps, swipes and fades
 * depend on exact frame counts.
 */
#include "baked/fonts.h"
#include "baked/guns.h"
#include "baked/map_cards.h"
#include "baked/menu.h"
#include "baked/mode_room.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "frontend/credits/credits_screen.h"
#include "frontend/help/help.h"
#include "frontend/menus/mode_info.h"
#include "support/menu_test.h"
#include "world/companions/bot.h"

namespace gravewick {
namespace {

using code = menu_button_code;
using testing::IsEmpty;
using testing::SizeIs;

class menus : public menu_test {
protected:
    // Returns the first focused button's code, or a zero-valued code when no button has the focus.
    code focus() {
        for (const menu_button& each : game().all<menu_button>()) {
            if (each.focused) return each.button;
        }
        return {};
    }
    // Compares the whole text, so "Name: " needs its trailing space. The first match in drawing
    // order wins, and -1 means that the text was not drawn.
    double height_of(std::string_view text) {
        for (const draw_command& command : application().picture().commands()) {
            const auto* drawn = std::get_if<text_command>(&command);
            if (drawn && drawn->text == text) return drawn->position.y;
        }
        return -1;
    }
    // Presses, waits a frame, moves in equal steps of one per frame, then releases and runs one
    // more frame, so a drag takes frames + 2 in all. With frames at 0 the pointer would not move.
    void drag(vec2 from, vec2 by, int frames) {
        press(from);
        run();
        for (int frame = 1; frame <= frames; ++frame) {
            // Multiplying the vector before dividing keeps the fractions; frame / frames on its
            // own would be an integer division and give 0 until the last step. A drag of -100 in
            // two frames goes to -50, then -100.
            input.move_pointer(0, from + by * frame / frames);
            run();
        }
        release();
        run();
    }
};

TEST_F(menus, buttons_come_to_rest_in_their_columns) {
    struct row {
        room_id room;
        code button;
        vec2 place;
    };
    boot(platform_kind::touch);
    for (const row& each : std::initializer_list<row>{{room_main_menu, code::player, {80, 23}},
                                                      {room_main_menu, code::facebook, {388, 164}},
                                                      {room_main_menu, code::quit, {388, 242}},
                                                      {room_game_settings, code::wwz, {388, 110}},
                                                      {room_game_settings, code::back, {388, 214}},
                                                      {room_settings, code::help, {388, 236}},
                                                      {room_settings, code::change_hud, {104, 192}},
                                                      {room_select_map, code::highscores, {240, 64}},
                                                      {room_select_map, code::back, {388, 280}},
                                                      {room_help, code::back, {388, 48}}}) {
        open(each.room);
        // Stops the test if the button does not exist, because the next line dereferences the
        // result.
        ASSERT_TRUE(button(each.button));
        EXPECT_EQ(button(each.button)->position, each.place) << each.room->name << " " << code_of(each.button);
    }
}

TEST_F(menus, a_button_needs_its_own_press_and_release_and_has_to_be_visible) {
    boot();
    // Fifteen frames after the boot the button exists but does not yet accept a click, so the room
    // stays.
    run(15);
    click(button(code::start)->position);
    settle();
    EXPECT_TRUE(in(room_main_menu));

    // The press begins on START but is released 26 units lower, so it counts for neither that
    // button nor another that leads away.
    drag(button(code::start)->position, {0, 26}, 1);
    settle();
    EXPECT_TRUE(in(room_main_menu));

    click(button(code::start)->position);
    run(5);
    EXPECT_TRUE(in(room_main_menu));
    run();
    EXPECT_TRUE(in(room_game_settings));
}

TEST_F(menus, back_retraces_the_way_and_the_music_plays_through) {
    open(room_main_menu);
    choose(code::player);
    choose(code::back);
    EXPECT_TRUE(in(room_main_menu));

    // The same back button led to the main menu above and leads to the mode room here, because it
    // returns to the room that the player came from.
    choose(code::start);
    choose(code::player);
    choose(code::back);
    EXPECT_TRUE(in(room_game_settings));

    choose(code::wwz);
    EXPECT_TRUE(game().in_mode(game_mode::wwz));
    EXPECT_FALSE(button(code::highscores));
    tap(key::backspace);
    EXPECT_TRUE(in(room_game_settings));
    tap(key::backspace);
    EXPECT_TRUE(in(room_main_menu));
    EXPECT_EQ(times_heard(snd_menu), 1);

    // In the main menu, backspace ends the game without the question that the quit button asks.
    tap(key::backspace);
    EXPECT_TRUE(application().ended());
}

TEST_F(menus, quit_asks_first) {
    open(room_main_menu);
    choose(code::quit);
    // Pressed while the question is open. If this reached the button underneath, the room after
    // the no would not be the main menu.
    choose(code::options);
    click(no);
    settle();
    EXPECT_FALSE(application().ended() || game().paused());
    EXPECT_TRUE(in(room_main_menu));

    choose(code::quit);
    click(yes);
    EXPECT_TRUE(application().ended());
}

TEST_F(menus, the_info_icon_explains_a_mode_and_challenge_waits_for_rank_20) {
    open(room_game_settings);
    choose(code::survival, -64);
    EXPECT_TRUE(shows("TRADITIONAL GAMEPLAY WITH#ONLINE"));
    tap(key::backspace);

    profile().rank_level = 19;
    choose(code::challenge);
    EXPECT_TRUE(shows("not for the weak ones"));
    click(ok);

    profile().rank_level = 20;
    choose(code::challenge);
    EXPECT_TRUE(in(room_select_map));
    EXPECT_TRUE(game().in_mode(game_mode::challenge));
}

TEST_F(menus, companions_are_limited_by_the_phones_found) {
    store("phones", "total", 1);
    open(room_game_settings);
    // Left of the button's middle takes a companion away, right adds one, and the middle does
    // nothing. With one phone found, the count stops at 0 and at 1, and the second attempt to go
    // above 1 opens the message.
    for (const auto& [offset, expected] : {std::pair{-64, 0}, {0, 0}, {64, 1}, {64, 1}}) {
        choose(code::bots, offset);
        EXPECT_EQ(game().choices.botti, expected);
    }
    EXPECT_TRUE(shows("Need some backup?"));
    click(ok);

    profile().found_bots = 3;
    // The count goes from 1 to 2 to 3, and the third press changes nothing. At three, unlike at
    // the lower limit above, no message pauses the game.
    for (int presses = 0; presses < 3; ++presses) choose(code::bots, 64);
    EXPECT_TRUE(shows("BOTS: 3"));
    EXPECT_FALSE(game().paused());
}

TEST_F(menus, a_pad_alone_reaches_a_match) {
    store("phones", "total", 2);
    boot(platform_kind::console);
    settle();
    click({10, 300});
    tap(pad_button::b);
    tap(pad_button::a);
    run(60);
    ASSERT_TRUE(in(room_game_settings));
    EXPECT_TRUE(shows("WEEKEND WITH ZOMBIES"));
    EXPECT_FALSE(shows("2011"));

    // The stick is held for ten frames and the focus still moves by a single button. It has to
    // return to the centre before it is used again.
    input.left_stick(0) = {0, 1};
    run(10);
    EXPECT_EQ(focus(), code::survival);
    flick({});
    tap(pad_button::down);
    tap(pad_button::a);
    run(2);
    EXPECT_TRUE(shows("not for the weak ones"));
    tap(pad_button::a);
    tap(pad_button::down);
    input.left_stick(0) = {1, 0};
    run(10);
    EXPECT_EQ(game().choices.botti, 1);

    // Two steps down from survival led to the companions, so two flicks go back there and a third
    // reaches wwz. The fourth shows that the focus stays at the top.
    for (int rows = 0; rows < 4; ++rows) flick({0, -1});
    EXPECT_EQ(focus(), code::wwz);
    tap(pad_button::a);
    settle();
    tap(pad_button::b);
    EXPECT_TRUE(in(room_game_settings));
    tap(pad_button::a);
    settle();

    input.left_stick(0) = {1, 0};
    run(10);
    EXPECT_TRUE(shows("OUTDOOR ACTIVITY"));
    flick({});
    tap(pad_button::left);
    tap(pad_button::a);
    EXPECT_TRUE(run_until([&] { return in(map_test); }, 50));
    run();
    EXPECT_TRUE(game().in_mode(game_mode::wwz));
    // The companion chosen by stick in the mode room has to arrive in the match, as a number and
    // as an object in the world.
    EXPECT_EQ(match().bots, 1);
    EXPECT_EQ(count<bot>(), 1);
}

TEST_F(menus, the_record_shows_the_profile_and_scrolls_within_bounds) {
    store("rank", "shots", 3);
    store("rank", "hits", 2);
    store("rank", "kills", 2);
    store("rank", "level", 12);
    store("rank", "XP", 8);
    open(room_game_settings);
    for (const auto* line : {"Rank: soldier", "XP: 7 / 720", "Accuracy: 95%", "Blood spilt: 474.86 gallons."}) {
        EXPECT_THAT(texts(), Contains(line));
    }

    settle();
    drag({100, 150}, {0, -100}, 2);
    EXPECT_EQ(height_of("Name: "), 210);
    EXPECT_TRUE(shows("2011"));
    // Following the finger all the way would put the line at 210 - 280 = -70; the record stops at
    // 30.
    drag({100, 300}, {0, -280}, 12);
    EXPECT_EQ(height_of("Name: "), 30);
    EXPECT_TRUE(shows("2011"));  // Only the pad's focus fades the day's mission.

    // More hits than the 3 shots stored above cannot be right, so opening the room lowers the
    // stored hits to 3.
    store("rank", "hits", 9);
    open(room_game_settings);
    EXPECT_EQ(stored("rank", "hits"), "3");
}

/// Where a picture of the last frame lies, for pictures that are not turned.
rect box_of(const sprite_command& drawn) {
    // Bounds are relative to the drawing position, so they are scaled first and moved afterwards.
    // With a left bound of -20, a scale of 2 and a position of 100, the left side lies at 60.
    const rect& bounds = drawn.sprite->bounds;
    const vec2 scale = drawn.style.scale;
    return rect::spanning(drawn.position + vec2{bounds.left * scale.x, bounds.top * scale.y},
                          drawn.position + vec2{bounds.right * scale.x, bounds.bottom * scale.y});
}

TEST_F(menus, the_days_note_leaves_the_record_the_portrait_and_the_buttons_in_sight) {
    store("fav_weapon", "weapon22", 5);  // The longest gun of all.
    for (const platform_kind platform : {platform_kind::desktop, platform_kind::touch, platform_kind::console}) {
        boot(platform);
        open(room_game_settings);
        run(60);  // The mission comes after 50 frames, a mode's description after 30 frames of focus.
        const std::vector<sprite_command> notes = drawn(spr_mode_info);
        ASSERT_THAT(notes, SizeIs(1)) << "on " << static_cast<int>(platform);
        const rect note = box_of(notes.front());
        for (const sprite_id beside :
             std::initializer_list<sprite_id>{spr_record_board, spr_player_stand, spr_awp, spr_menu_button}) {
            // Without this check, a picture that was not drawn would pass the overlap loop
            // unnoticed.
            ASSERT_THAT(drawn(beside), Not(IsEmpty())) << beside->name;
            for (const sprite_command& each : drawn(beside)) {
                EXPECT_FALSE(note.overlaps(box_of(each))) << beside->name << " on " << static_cast<int>(platform);
            }
        }

        const auto words = std::ranges::find_if(application().picture().commands(), [](const draw_command& each) {
            const auto* text = std::get_if<text_command>(&each);
            return text && text->style.font == font_menu && text->text.find("##") != std::string::npos;
        });
        ASSERT_NE(words, application().picture().commands().end());
        const text_command& text = std::get<text_command>(*words);
        const double line_height = text.style.line_height > 0 ? text.style.line_height : font_menu.line_height;
        // A # breaks the line, so a heading, "##" and a task make three lines, the middle one
        // empty.
        const auto lines = static_cast<double>(std::ranges::count(text.text, '#') + 1);
        EXPECT_TRUE(note.contains(text.position)) << text.text;
        // A width of 0 sets no limit, and the comparison after this one would then pass whatever
        // the length of the text.
        EXPECT_GT(text.style.max_width, 0);
        EXPECT_LE(text.position.x + text.style.max_width, note.right);
        EXPECT_LE(text.position.y + lines * line_height, note.bottom) << text.text;
    }
}

TEST_F(menus, accuracy_is_0_without_hits_on_both_screens_that_show_it) {
    struct record {
        int shots;
        int hits;
        std::string_view shown;
    };
    for (const record& each : {record{3, 0, "0"}, {0, 0, "0"}, {0, 2, "0"}, {3, 2, "95"}}) {
        store("rank", "shots", each.shots);
        store("rank", "hits", each.hits);
        boot();
        visit(room_rank);
        EXPECT_EQ(texts().at(4), each.shown) << each.shots << " shots, " << each.hits << " hits";
        open(room_game_settings);
        EXPECT_THAT(texts(), Contains("Accuracy: " + std::string(each.shown) + "%"));
    }
}

TEST_F(menus, a_mission_lasts_its_day_and_is_not_shown_once_it_is_accomplished) {
    const auto look = [&] {
        open(room_game_settings);
        settle();
        return game().choices.mission ? game().choices.mission->task() : "";
    };
    const std::string task = look();
    EXPECT_TRUE(shows("Day 3.14.2011##" + task));
    EXPECT_EQ(stored("todo", "task_given"), "14");

    // A new seed would draw another mission if the day's task were not remembered in the store.
    ++seed;
    boot();
    EXPECT_EQ(look(), task);

    // Marks the 14th as done. The date then moves to the 15th, which brings a new mission and a
    // new task_given.
    store("todo", "last_day", 14);
    EXPECT_EQ(look(), "");
    EXPECT_EQ(count<mode_info>(), 0);

    device.date.day = 15;
    EXPECT_NE(look(), "");
    EXPECT_EQ(stored("todo", "task_given"), "15");
}

TEST_F(menus, a_profile_is_reset_only_on_a_yes_and_keeps_its_settings) {
    store("rank", "level", 30);
    store("rank", "points", 50);
    store("content", "map1", 1);
    store("settings", "gore", 0);
    store("game", "control_scheme", 2);
    open(room_settings);
    choose(code::reset_profile);
    click(no);
    EXPECT_EQ(stored("rank", "level"), "30");

    choose(code::reset_profile);
    click(yes);
    settle();
    EXPECT_TRUE(in(room_main_menu));
    EXPECT_TRUE(shows("LVL:1"));
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(profile().control_scheme, stick_scheme::floating_sticks) << "the sticks are a setting too";

    // Booting again reads the profile from the store, so this half checks what was saved and the
    // half above what was in memory.
    boot();
    EXPECT_EQ(profile().vok_points, 1);
    EXPECT_FALSE(profile().content_m[1]);
    EXPECT_EQ(stored("settings", "gore"), "0");
    EXPECT_EQ(stored("game", "control_scheme"), "2");
}

TEST_F(menus, resetting_the_skills_costs_three_points_and_never_leaves_a_debt) {
    struct row {
        int in_memory;
        int in_store;
        bool resets;
        int left;
    };
    store("rank", "level", 7);
    open(room_settings);
    // Memory decides whether the player can pay the 3 points, and the store is what they are taken
    // from. In the second row 9 - 3 leaves 6; in the third 1 - 3 would be -2 and is held at 0.
    for (const row each : {row{3, 3, true, 0}, {5, 9, true, 6}, {5, 1, true, 0}, {2, 2, false, 2}}) {
        store("rank", "points", each.in_store);
        store("rank", "skill8", 4);
        store("rank", "skillpoints", 2);
        profile().vok_points = each.in_memory;
        choose(code::reset_skills);
        EXPECT_EQ(shows("Not enought (3)"), !each.resets);
        click(each.resets ? yes : ok);
        EXPECT_EQ(profile().vok_points, each.left);
        EXPECT_EQ(stored("rank", "points"), std::to_string(each.left));
        EXPECT_EQ(stored("rank", "skill8"), each.resets ? "0" : "4");
        EXPECT_EQ(stored("rank", "skillpoints"), each.resets ? "6" : "2");
    }
}

class map_selection : public menus {
protected:
    static constexpr vec2 left_arrow{80, 160};
    static constexpr vec2 right_arrow{400, 160};

    // The card in the middle is drawn last, on top of its neighbours. At least one card has to
    // have been drawn, as back() needs a filled list.
    int middle_card() { return drawn(spr_map_cards).back().frame; }
    void poke(vec2 point) {
        click(point);
        run(3);
    }
};

TEST_F(map_selection, only_a_quick_still_tap_after_the_flash_enters_a_map) {
    visit(room_select_map);
    profile().content_m.fill(true);
    // The room was entered by visit() a moment ago and its flash is still running, so this tap is
    // ignored. The three drags then fail for being held too long or for moving.
    click(view_centre);
    settle();
    drag(view_centre, {}, 4);
    drag(view_centre, {10, 0}, 1);
    drag(view_centre, {-80, 0}, 1);
    run(60);
    ASSERT_TRUE(in(room_select_map));

    click(view_centre);
    // The ring still turns during the fade, and the map that opens belongs to the card in the
    // middle at its end: the tap fell on card 0, but map_city opens.
    poke(right_arrow);
    EXPECT_EQ(middle_card(), 1);
    run(40);
    EXPECT_EQ(mixer.volumes["snd_menu"], 0);
    EXPECT_TRUE(run_until([&] { return in(map_city); }, 8));
}

TEST_F(map_selection, the_ring_turns_both_ways_and_wraps) {
    open(room_select_map);
    std::vector<int> cards;
    for (const sprite_command& each : drawn(spr_map_cards)) cards.push_back(each.frame);
    // Each side is drawn from the outside in: 3 and 4 on the left, 2 and 1 on the right, then card
    // 0 in the middle.
    EXPECT_EQ(cards, (std::vector{3, 4, 2, 1, 0}));

    drag({320, 160}, {-150, 0}, 30);
    EXPECT_EQ(middle_card(), 2);
    // From card 2 the ring goes to 1, 0 and, past its end, 4. The right arrow later crosses the
    // same seam from 4 to 0.
    for (int turns = 0; turns < 3; ++turns) poke(left_arrow);
    EXPECT_EQ(middle_card(), 4);
    poke(view_centre);
    EXPECT_TRUE(shows("Coming soon..."));
    poke(ok);
    poke(right_arrow);
    EXPECT_EQ(middle_card(), 0);
    EXPECT_TRUE(in(room_select_map));
}

TEST_F(map_selection, a_map_is_unlocked_for_ten_points) {
    store("rank", "points", 9);
    open(room_select_map);
    poke(right_arrow);
    poke(view_centre);
    EXPECT_TRUE(shows("Not enought (10)"));
    poke(ok);

    profile().vok_points = 10;
    poke(view_centre);
    EXPECT_TRUE(shows("You would have 0  VOK-Points"));
    poke(no);
    EXPECT_EQ(profile().vok_points, 10);

    poke(view_centre);
    poke(yes);
    // Long enough for a fade to finish, which shows that paying for a map does not enter it as
    // well.
    run(60);
    EXPECT_TRUE(in(room_select_map));
    EXPECT_FALSE(shows("UNLOCK"));
    EXPECT_EQ(stored("rank", "points"), "0");
    EXPECT_EQ(stored("content", "map1"), "1");
}

TEST_F(map_selection, backing_out_of_the_fade_brings_the_music_back_unless_the_sound_is_off) {
    store("settings", "sound", 0);
    // With the sound setting at 0 the desktop still plays at full volume and touch is silent, so
    // backing out has to restore the volume that fits the platform.
    for (const auto& [platform, volume] : {std::pair{platform_kind::desktop, 1.0}, {platform_kind::touch, 0.0}}) {
        boot(platform);
        open(room_select_map);
        click(view_centre);
        run(30);
        choose(code::back);
        EXPECT_TRUE(in(room_game_settings));
        EXPECT_NEAR(mixer.volumes["snd_menu"], volume, tolerance);
    }
}

TEST_F(menus, the_help_page_follows_the_finger_glides_and_stops_at_its_ends) {
    const auto offset = [&] { return one<help>().position.y; };
    open(room_help);
    drag({100, 100}, {0, 100}, 2);
    settle();
    EXPECT_EQ(offset(), 0);

    // The finger covers 50 and the glide adds 100. The slower drag below covers 150 and glides
    // only 20 further, from -150 to -320.
    drag({100, 200}, {0, -50}, 1);
    run(60);
    EXPECT_NEAR(offset(), -150, 0.01);
    drag({100, 200}, {0, -150}, 29);
    run(60);
    EXPECT_NEAR(offset(), -320, 0.01);

    // The fingers alone would bring the page to -320 - 9 * 280 = -2840. The glides carry it on to
    // its end at -5000.
    for (int flicks = 0; flicks < 9; ++flicks) {
        drag({100, 300}, {0, -280}, 1);
        run(20);
    }
    run(60);
    EXPECT_NEAR(offset(), -5000, 0.01);
}

TEST_F(menus, help_names_the_controls_of_its_platform_and_scrolls_by_stick) {
    for (const auto& [platform, words] : {std::pair{platform_kind::desktop, "Press E"},
                                          {platform_kind::touch, "Left thumb"},
                                          {platform_kind::console, "RB: fire"}}) {
        boot(platform);
        open(room_help);
        EXPECT_TRUE(shows(words));
    }
    flick({0, 0.4});
    flick({0, 1});
    EXPECT_EQ(one<help>().position.y, -10);
}

TEST_F(menus, help_and_credits_are_written_in_red_over_black) {
    for (const room_id room : {room_help, room_credits}) {
        open(room);
        int pages = 0;
        for (const draw_command& command : application().picture().commands()) {
            const auto* drawn = std::get_if<text_command>(&command);
            if (!drawn || drawn->style.font != font2) continue;
            ++pages;
            EXPECT_EQ(drawn->style.ink, colours::red) << room->name;
            EXPECT_EQ(drawn->style.edge, colours::black) << room->name;
            EXPECT_GT(drawn->style.shadow.y, 0) << room->name;
        }
        // Makes sure that the loop found a page to check, since a room without text in this font
        // would otherwise pass.
        EXPECT_GT(pages, 0) << room->name;
    }
}

TEST_F(menus, the_credits_roll_until_a_press_that_is_not_too_early) {
    visit(room_credits);
    // This press comes too early and has to be ignored: the credits are still rolling ten frames
    // later, and the second press ends them.
    click(view_centre);
    run(10);
    EXPECT_EQ(one<credits_screen>().position.y, 232);
    click(view_centre);
    EXPECT_TRUE(in(room_main_menu));
    EXPECT_EQ(times_heard(snd_menu), 2);
}

}  // namespace
}  // namespace gravewick
