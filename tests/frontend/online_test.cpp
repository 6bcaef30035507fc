/*
 * Checks the score server's addresses and replies, then the screens that use them, then the social
 * room. The score_protocol tests call the text and version functions directly, without a game. The
 * online fixture swaps in a server that records each address and answers when the test tells it
 * to, so requests can be counted and single frames inspected. Replies are matched to requests by
 * id, and the order matters: a match posts its score before it reads the table, and the main menu
 * asks for the news before the version. The social_room fixture works on the fake network's login
 * status instead.
 */
#include "baked/online.h"

#include "baked/fonts.h"
#include "baked/rooms.h"
#include "baked/social.h"
#include "baked/sounds.h"
#include "frontend/online/Facebook_Init.h"
#include "frontend/online/highscores.h"
#include "frontend/online/score_protocol.h"
#include "frontend/online/social_buttons.h"
#include "support/menu_test.h"

namespace gravewick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

TEST(score_protocol, a_name_cannot_add_keys) {
    const configuration config{.server_base_url = "http://host", .game_id = "123456789"};
    EXPECT_EQ(read_url(config, "VOK2"), "http://host/deebee/db.php?game_id=123456789&request=get-score&db_table=VOK2");
    // The letter ö becomes its two UTF-8 bytes, and the & and = inside the name are escaped, so
    // the server sees one name and the single score that follows it.
    EXPECT_EQ(post_url(config, "VOK1", "ö &score=9#?+~", "-4"),
              "http://host/deebee/db.php?game_id=123456789&request=post-score&db_table=VOK1"
              "&name=%C3%B6%20%26score%3D9%23%3F%2B~&score=-4");
}

TEST(score_protocol, a_reply_loses_its_last_character_and_splits_at_commas) {
    // The last character goes whatever it is: the comma in the first reply, but the 2 of 12 in the
    // second. An empty reply still gives one empty field, so there is always a first field to look
    // at.
    EXPECT_THAT(reply_fields("a,1,,2,"), ElementsAre("a", "1", "", "2"));
    EXPECT_THAT(reply_fields("a,12"), ElementsAre("a", "1"));
    EXPECT_THAT(reply_fields(","), ElementsAre(""));
    EXPECT_THAT(reply_fields(""), ElementsAre(""));
}

TEST(score_protocol, a_server_text_loses_what_has_no_picture_and_nothing_else) {
    // The escape character goes, but the printable "[2J" after it stays. Newline, tab, delete and
    // U+0085 vanish without leaving a space.
    EXPECT_EQ(server_text("a\nb\x7f\x1b[2Jc\u0085d\t"), "ab[2Jcd");
    // Bidi overrides and isolates, zero-width letters, a soft hyphen, a tag, line and paragraph separators.
    EXPECT_EQ(server_text("b\u202ei\u2066d\u200bi\u200d\ufeff\u00ad\U000e0041\u2028\u2029!"), "bidi!");
    EXPECT_EQ(server_text("1#2"), "1#2");
    EXPECT_EQ(server_text(std::string(60'000, '7')), std::string(60'000, '7'));
    // A valid two-byte letter passes, while a stray byte and a letter cut off at the end become
    // one replacement character each.
    EXPECT_EQ(server_text("\xc3\xb6\xff\xc3"), "\u00f6\ufffd\ufffd");
    // Long numbers stay text, so nineteen digits come through unrounded.
    EXPECT_THAT(server_texts("Bo\r\nb,12,Ann,1234567890123456789,"),
                ElementsAre("Bob", "12", "Ann", "1234567890123456789"));
}

TEST(score_protocol, words_are_cut_to_their_window_but_never_inside_a_number) {
    constexpr text_window narrow{45, font0};  // Twelve letters of 11-pixel type, squeezed to a third of an em.
    const std::string wide = "\u0434\u20ac\U0001f480\u0436";  // Letters of two, three and four bytes.
    // Twelve letters fit, so a longer text keeps at most eleven and the ellipsis. Where the cut
    // would fall inside a number, the whole number goes: "Top 1234567890" becomes "Top" and the
    // ellipsis. The last row counts letters, not bytes, and keeps 4 + 4 + 3 of them. A # turns
    // into its full-width form, which does not break the line.
    for (const auto& [text, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Ann 12345678", "Ann 12345678"},
             {"1#2", "1\uff032"},
             {"Annabel Smith", "Annabel Smi\u2026"},
             {"Top 1234567890", "Top \u2026"},
             {"Top 1.5 and 2.5", "Top 1.5 and\u2026"},
             {"Ann v1.2.3.4.5", "Ann v\u2026"},
             {std::string(13, '7'), "\u2026"},
             {wide + wide + wide + wide, wide + wide + "\u0434\u20ac\U0001f480\u2026"}}) {
        EXPECT_EQ(fitted_words(text, narrow), shown) << text;
    }
}

TEST(score_protocol, versions_compare_number_by_number) {
    // Parts compare as numbers, so 1.2.10 is above 1.2.5 although it sorts below it as text.
    for (const char* newer : {"1.2.6", "1.2.10", "1.3", "2.0", "2", "1.2.5.1"}) {
        EXPECT_TRUE(is_newer_version(newer, "1.2.5")) << newer;
    }
    for (const char* other : {"1.2.5", "1.2.5.0", "1.1.99", "0.999", "", "2.", "-2", "2.x", "99999999999999999999"}) {
        EXPECT_FALSE(is_newer_version(other, "1.2.5")) << other;
    }
}

/// A server that answers when, and what, the test says.
class patient_server final : public http_port {
public:
    // The id is the length of the list after the address is added, so ids start at 1 and start
    // over when a test clears the list.
    request_id get(const std::string& url) override {
        urls.push_back(url);
        return urls.size();
    }
    // Hands over the waiting replies and leaves the list empty, so a reply is delivered once.
    std::vector<http_reply> take_replies() override { return std::exchange(replies, {}); }

    std::vector<std::string> urls;  ///< A request's id is its place here, from 1.
    std::vector<http_reply> replies;
};

class online : public menu_test {
protected:
    // The server is a member of the fixture, already built when this body runs, and lives as long
    // as the test, so the pointer stays valid.
    online() {
        http = &server;
        device.connected = true;
    }

    /// Answers the latest request, and gives the game the time to send its next one.
    void reply(std::string text) {
        server.replies.push_back({server.urls.size(), std::move(text)});
        run(2);
    }
    void open_table() {
        open(room_select_map);
        choose(menu_button_code::highscores);
    }
    /// The first request is then the post, the second the read.
    void send_from_match(const std::string& name, double score) {
        // A fresh boot lets a test call this several times. Clearing the list after entering the
        // map drops the menu's requests, which makes the post request 1 and the read request 2.
        boot();
        game().enter(map_city);
        server.urls.clear();
        match().points = score;
        highscore_send(game(), name, score);
        run(6);
    }

    patient_server server;
};

TEST_F(online, a_tap_closes_the_table_and_a_drag_does_not) {
    open_table();
    EXPECT_THAT(server.urls.back(), EndsWith("VOK1"));
    EXPECT_TRUE(shows("fetching highscores. . ."));
    reply("Ann,50,");
    // The reply holds one row, but the numbers run to ten all the same.
    EXPECT_TRUE(shows("Ann") && shows("10: ") && shows("TAP ANYWHERE TO CONTINUE"));
    EXPECT_THAT(drawn(spr_map_names), SizeIs(1));

    // A movement of 5 counts as a drag and keeps the table, while 4 still counts as a tap and
    // closes it.
    for (const auto& [drag, left] : {std::pair{5.0, 1}, {4.0, 0}}) {
        press(view_centre);
        run();
        press(view_centre + vec2{drag, 0});
        release();
        run(2);
        EXPECT_EQ(count<highscores>(), left);
    }
    // Time for a fade to finish: the tap that closed the table must not have entered the map that
    // lies under it.
    settle();
    EXPECT_TRUE(in(room_select_map));
}

TEST_F(online, pad_b_closes_the_table_without_leaving_the_room) {
    boot(platform_kind::console);
    open(room_select_map);
    tap(pad_button::y);
    device.connected = false;
    run();
    EXPECT_TRUE(shows("no network connection"));
    tap(pad_button::b);
    settle();
    EXPECT_EQ(count<highscores>(), 0);
    EXPECT_TRUE(in(room_select_map));
}

TEST_F(online, a_table_that_starts_with_zero_is_asked_for_five_more_times) {
    open_table();
    const std::size_t first = server.urls.size();
    // Answers without reply(), which runs two frames, so that the single frame in which the table
    // is asked for again can be looked at.
    server.replies.push_back({first, "Ann,0,"});
    run();
    EXPECT_TRUE(shows("Ann") && !shows("fetching highscores. . .")) << "the frame that asks again hid the rows";
    run();
    // Nine answers are more than the five repeats allowed, so the count shows where the asking
    // stops.
    for (int round = 0; round < 9; ++round) reply("Ann,0,");
    EXPECT_EQ(server.urls.size(), first + 5);
    EXPECT_TRUE(shows("Ann"));
}

TEST_F(online, the_death_screen_keeps_one_read_going_and_never_shows_the_post_as_a_table) {
    send_from_match("Ann", 50);
    // Answers request 1, the post, with something that looks like a table. The screen has to go on
    // waiting for request 2.
    server.replies.push_back({1, "Ann,50,"});
    run(20);
    EXPECT_TRUE(shows("fetching highscores. . ."));

    reply("Ann,60,Ann,50,Ann,50,");
    run(20);
    EXPECT_THAT(server.urls, SizeIs(3));
    // Two rows match the player's name and score, but only the first of them is marked as the
    // player's own.
    EXPECT_THAT(texts_in(colours::green), ElementsAre("2: ", "Ann", "50"));

    tap(key::escape);
    // Arrives after the screen was closed, so it must neither be shown nor start another request.
    reply("Bob,70,");
    run(20);
    EXPECT_THAT(server.urls, SizeIs(3));
    EXPECT_FALSE(shows("Bob"));
}

TEST_F(online, the_death_screen_shows_a_table_of_zeros_in_the_frame_that_asks_for_it_again) {
    send_from_match("Ann", 0);
    server.replies.push_back({server.urls.size(), "Ann,0,"});
    run();
    EXPECT_TRUE(shows("Ann"));
    EXPECT_FALSE(shows("fetching highscores. . ."));
}

TEST_F(online, a_score_below_the_tenth_gets_a_line_of_its_own) {
    struct example {
        std::string name;
        std::string tenth;
        bool has_line;
    };
    // The line appears when the tenth score is a number above the player's 50. An equal 50, a
    // word, an absent tenth row or a player without a name gives none, and without a name the
    // posted score is 0 as well.
    for (const auto& [name, tenth, has_line] : {example{"Ann", "Zed,51,", true},
                                                {"Ann", "Zed,50,", false},
                                                {"Ann", "Zed,lots,", false},
                                                {"Ann", "", false},
                                                {"", "Zed,51,", false}}) {
        send_from_match(name, 50);
        EXPECT_THAT(server.urls.front(), EndsWith(name.empty() ? "VOK2&name=&score=0" : "VOK2&name=Ann&score=50"));
        reply("a,99,b,99,c,99,d,99,e,99,f,99,g,99,h,99,i,99," + tenth);
        EXPECT_EQ(shows("YOU: " + name), has_line) << name << tenth;
    }
}

TEST_F(online, key_f_posts_again_unless_the_player_cheated) {
    const auto posts_after_f = [this](bool cheater, double cheat_money) {
        send_from_match("Ann", 50);
        match().cheater = cheater;
        game().choices.cheat_money = cheat_money;
        reply("Ann,50,");
        tap(key::f);
        // The first address is the post, so counting its copies tells how often the same score was
        // sent: 2 means that the key sent it again.
        return std::ranges::count(server.urls, server.urls.front());
    };
    EXPECT_EQ(posts_after_f(false, 0), 2);
    EXPECT_EQ(count<highscores>(), 1);
    EXPECT_EQ(posts_after_f(true, 0), 1);
    EXPECT_EQ(count<highscores>(), 0);
    // Has to come before the third case, as message boxes collect over the boots. A cheater in the
    // match only loses the table; cheat money also brings up the box.
    EXPECT_THAT(device.message_boxes, IsEmpty());
    EXPECT_EQ(posts_after_f(false, 500), 1);
    EXPECT_THAT(device.message_boxes, ElementsAre("cheater"));
}

TEST_F(online, the_news_line_shows_only_real_news) {
    // Two letters are too few to count as news, so "Hi" leaves the waiting text in place, while an
    // empty reply is reported as not available. In all three cases the version is asked for next.
    for (const auto& [news, line] :
         {std::pair{"Hello,", "Hello"}, {"Hi,", "fetching news..."}, {"", "news not available"}}) {
        boot();
        run(6);
        // Uses an id that no request has been given yet, so the news line has to ignore it.
        server.replies.push_back({server.urls.size() + 1, "Somebody else's table,7,"});
        run();
        EXPECT_TRUE(shows("fetching news..."));
        reply(news);
        EXPECT_THAT(texts(), Contains(line));
        EXPECT_THAT(server.urls.back(), EndsWith("vok_version"));
    }
}

TEST_F(online, each_edition_has_its_own_news_and_none_is_asked_for_offline) {
    boot(platform_kind::console);
    settle();
    config.ostra = true;
    boot();
    settle();
    device.connected = false;
    boot();
    settle();
    // The list covers all three boots, since the server is not cleared: one request for each
    // edition and none for the boot without a connection.
    EXPECT_THAT(server.urls, ElementsAre(EndsWith("vok_information_pellox"), EndsWith("vok_information_ostra")));
    EXPECT_FALSE(shows("news"));
}

TEST_F(online, the_server_has_each_text_drawn_as_one_clean_line_that_fits_its_window) {
    boot();
    settle();
    reply("Hello\nthere#\u202efriend\u200b\u2028,");
    EXPECT_THAT(texts(), Contains("Hellothere\uff03friend"));
    reply("1.3,More\r\ngore#\u2067now" + std::string(500, '!') + ",");
    const std::string notice = "New update available! (1.3)#It is highly recommended to update Gravewick!#";
    // The breaks of the notice itself stay as #, while the one sent by the server is made
    // full-width. Twelve letters, 68 exclamation marks and the ellipsis fill the window.
    EXPECT_THAT(texts(), Contains(notice + "Moregore\uff03now" + std::string(68, '!') + "\u2026"));

    open_table();
    reply("\x1b[31mAnn\x7f\u202e,12,");
    EXPECT_THAT(texts(), Contains("[31mAnn"));
}

TEST_F(online, a_long_score_is_drawn_whole_and_smaller_and_one_too_long_to_read_not_at_all) {
    open_table();
    reply("Ann,123456789012345,Bob," + std::string(40, '9') + ",Cy,1234,");
    const std::vector<sprite_command> lines = drawn(spr_score_lines);
    ASSERT_THAT(lines, SizeIs(1));
    const double table_right = lines.front().position.x + spr_score_lines.bounds.right;
    const auto style_of = [this](std::string_view text) -> std::optional<text_style> {
        for (const draw_command& command : application().picture().commands()) {
            const auto* drawn = std::get_if<text_command>(&command);
            if (drawn && drawn->text == text) return drawn->style;
        }
        return std::nullopt;
    };

    const std::optional<text_style> whole = style_of("123456789012345");
    ASSERT_TRUE(whole);
    EXPECT_LT(whole->scale.x, 1);
    EXPECT_EQ(whole->scale.x, whole->scale.y);
    // The width is given before scaling, as the loop below shows by multiplying the two. The 1e-9
    // allows for rounding.
    EXPECT_GE(whole->max_width, 15 * font_menu.size / 3 - 1e-9) << "no digit is squeezed below a third of its size";
    EXPECT_EQ(style_of("1234").value_or(text_style{}).scale, uniform(1));

    for (const draw_command& command : application().picture().commands()) {
        const auto* drawn = std::get_if<text_command>(&command);
        if (!drawn) continue;
        // The forty nines are the one number here with two nines in a row, so a piece of it would
        // be noticed wherever it was drawn.
        EXPECT_THAT(drawn->text, Not(HasSubstr("99"))) << "a number is shown whole or not at all";
        // A width of 0 means that the text has no limit, so there is no right edge to compare.
        if (drawn->style.max_width == 0) continue;
        EXPECT_LE(drawn->position.x + drawn->style.max_width * drawn->style.scale.x, table_right) << drawn->text;
    }
    EXPECT_FALSE(shows("Bob")) << "a row whose score cannot be read is refused whole";
}

TEST_F(online, the_own_row_and_the_line_below_the_table_compare_whole_scores) {
    send_from_match("Ann", 123456789012345);
    // The two scores differ in their last two digits alone. A double holds whole numbers of
    // fifteen digits exactly, and any rounding on the way would mark the first row instead.
    reply("Ann,123456789012399,Ann,123456789012345,");
    EXPECT_THAT(texts_in(colours::green), ElementsAre("2: ", "Ann", "123456789012345"));

    send_from_match("Ann", 123456789012345);
    std::string table;
    for (int row = 0; row < 9; ++row) table += "Zed,999999999999999,";
    // The tenth score is one above the player's, the smallest lead that earns the extra line.
    reply(table + "Zed,123456789012346,");
    EXPECT_TRUE(shows("YOU: Ann"));
    EXPECT_THAT(texts_in(colours::green), Contains("123456789012345"));
}

TEST_F(online, a_newer_version_opens_the_notice_except_on_ios) {
    const auto announces = [this](const char* record) {
        boot();
        settle();
        // The version is asked for after the news has been answered, so the news reply has to come
        // first.
        reply("Hello,");
        reply(record);
        return shows("New update available!");
    };
    EXPECT_TRUE(announces("1.3,More gore,"));
    EXPECT_THAT(texts(),
                Contains("New update available! (1.3)#It is highly recommended to update Gravewick!#More gore"));
    EXPECT_FALSE(announces("1.2.5,More gore,"));
    device.os = operating_system::ios;
    EXPECT_FALSE(announces("1.3,More gore,"));
}

class social_room : public menu_test {
protected:
    social_room() {
        config.social_network = true;
        config.social_page_url = "https://hollowbeam.test/";
    }
};

TEST_F(social_room, the_login_is_retried_until_it_is_refused) {
    visit(room_facebook);
    run(100);
    EXPECT_EQ(social.logins, 1);
    EXPECT_EQ(count<Facebook_Init>(), 0);

    // A failed login is tried again, three more times within sixty frames. While the status is
    // PROCESSING no new attempt starts, and AUTHORISED sets the flag that the other buttons rely
    // on.
    social.current_status = "FAILED";
    visit(room_facebook);
    run(60);
    EXPECT_EQ(social.logins, 4);
    social.current_status = "PROCESSING";
    run(60);
    EXPECT_EQ(social.logins, 4);
    social.current_status = "AUTHORISED";
    run(30);
    EXPECT_TRUE(game().online.Auth);
}

TEST_F(social_room, each_reward_is_paid_once_in_a_profile) {
    social.current_status = "AUTHORISED";
    boot(platform_kind::touch);
    const int before = profile().vok_points;
    // Two launches with two presses on each button make eight clicks, and the 3 points are still
    // paid once. Booting in between shows that the claim is remembered in the saved profile.
    for (int launch = 0; launch < 2; ++launch) {
        open(room_facebook);
        for (int press = 0; press < 2; ++press) {
            click(one<advertiseus_facebook>().position);
            click(one<likeus_facebook>().position);
        }
        EXPECT_EQ(profile().vok_points, before + 3);
        boot();
    }
    EXPECT_EQ(stored("rank", "points"), std::to_string(before + 3));
    EXPECT_THAT(device.urls, ElementsAre(config.social_page_url));
    EXPECT_THAT(social.posts, ElementsAre(Contains(Pair("name", "Gravewick"))));
}

TEST_F(social_room, without_its_settings_no_button_but_back_does_anything) {
    social.current_status = "AUTHORISED";
    // The login still succeeds here, so it is the setting and not the status that turns the
    // buttons off.
    config.social_network = false;
    boot(platform_kind::touch);
    const int before = profile().vok_points;
    open(room_facebook);
    for (const vec2 place :
         {one<advertiseus_facebook>().position, one<likeus_facebook>().position, one<logout_facebook>().position}) {
        click(place);
    }
    EXPECT_TRUE(game().online.Auth);
    EXPECT_THAT(social.posts, IsEmpty());
    EXPECT_THAT(drawn(spr_social_like),
                ElementsAre(Field(&sprite_command::style, Field(&sprite_style::tint, colours::grey))));

    // Now the network is allowed but there is no page to open, so the like button must not pay,
    // open an address or play its sound.
    config.social_network = true;
    config.social_page_url.clear();
    boot();
    open(room_facebook);
    click(one<likeus_facebook>().position);
    EXPECT_EQ(profile().vok_points, before);
    EXPECT_THAT(device.urls, IsEmpty());
    EXPECT_EQ(times_heard(snd_buy), 0);
    click(one<back_facebook>().position);
    EXPECT_TRUE(in(room_main_menu));
}

TEST_F(social_room, after_logging_out_nothing_is_posted) {
    social.current_status = "AUTHORISED";
    open(room_facebook);
    click(one<logout_facebook>().position);
    // The status still reads AUTHORISED, so logging out has to be remembered by the game itself
    // for this press to do nothing.
    click(one<advertiseus_facebook>().position);
    EXPECT_THAT(social.posts, IsEmpty());
    EXPECT_EQ(times_heard(snd_buy), 0);
    click(one<back_facebook>().position);
    EXPECT_TRUE(in(room_main_menu));
}

}  // namespace
}  // namespace gravewick
