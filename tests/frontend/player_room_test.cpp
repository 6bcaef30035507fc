/*
 * Drives the player room through a booted game by pointer, pad, keys and text entry, and checks
 * what is drawn, what the profile holds and what has reached the store. The fixture's open() sets
 * a balance, boots and turns to a tab; the tests then press, drag or tap and compare results.
 * Purchases run as a table of wares crossed with desktop and console, so that both kinds of input
 * must reach the same outcome. Many tests boot again at the end, which shows that a change was
 * saved. Values that the profile reads at the start must be stored before the last boot.
 */
#include "baked/player_room.h"

#include "baked/hud.h"
#include "baked/rooms.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "engine/text.h"
#include "frame/profile/outfit.h"
#include "frame/profile/profile.h"
#include "frontend/player_room/room_panel.h"
#include "support/game_test.h"

namespace gravewick {
namespace {

using testing::ElementsAre;

constexpr vec2 on_tabs{420, 160};
constexpr vec2 on_picture{48, 188};
constexpr vec2 yes{180, 205};
constexpr vec2 no{300, 205};
constexpr vec2 ok{240, 225};
constexpr vec2 more{295, 165};

constexpr vec2 name_bar{138, 79};
constexpr vec2 next_figure{225, 79};
constexpr vec2 previous_hair{91, 116};
constexpr vec2 next_hair{185, 116};
constexpr vec2 next_shirt{185, 163};
constexpr vec2 previous_pants{91, 218};
constexpr vec2 hair_price{257, 113};
constexpr vec2 shirt_price{257, 163};

// Holds the gestures and readings that the tests share. The shop fixture below builds on it, so a
// change to the timing in open() or drag() also affects each purchase test.
class player_room : public game_test {
protected:
    /// Starts the game afresh with that balance, and turns to the tab. On the console its panel gets the focus.
    void open(room_tab tab, int points, platform_kind platform = platform_kind::desktop) {
        boot(platform);
        store("rank", "points", points);
        // The first boot sets the platform; this one makes the game start with the points just
        // stored, so that profile and store agree before a test spends anything.
        boot();
        visit(room_player);
        run(20);
        for (int turn = 0; turn < code_of(tab); ++turn) {
            // Each turn is one step, and 41 pixels is the least drag that makes one, so the number
            // of turns equals the tab's code: none for skills, two for accessories.
            platform == platform_kind::console ? tap(pad_button::down) : drag(on_tabs, {-41});
        }
        run(25);
        // The pad turns the tabs until this tap. Afterwards its buttons go to the panel, so this
        // must come after the turns.
        if (platform == platform_kind::console) tap(pad_button::a);
    }

    /// Holds the pointer at each of the heights in turn, measured from where it went down.
    void drag(vec2 from, std::initializer_list<double> pulls) {
        press(from);
        run();
        // The game runs after each height, so repeating a height makes the press longer: {0, 0, 0,
        // 0} is a press that is held too long to count as a click.
        for (const double pull : pulls) {
            // Pulls are measured from the press and do not add up: {-45, -80, -90} ends 90 pixels
            // above it, not 215.
            input.move_pointer(0, from + vec2{0, pull});
            run();
        }
        release();
        run(8);
    }

    void click_times(int times, vec2 point) {
        while (times-- > 0) click(point);
    }

    // Gives none unless exactly one panel is visible, so two panels shown at once fail a test just
    // as a missing one does.
    room_tab shown_tab() {
        std::vector<room_tab> shown;
        for (const room_panel& panel : game().all<room_panel>()) {
            if (panel.visible) shown.push_back(panel.tab);
        }
        return shown.size() == 1 ? shown.front() : room_tab::none;
    }

    std::vector<int> frames_drawn(sprite_id sprite) {
        std::vector<int> frames;
        for (const sprite_command& command : drawn(sprite)) frames.push_back(command.frame);
        return frames;
    }

    // Compares both copies of the balance, since a purchase that changes only the profile would be
    // lost at the next boot.
    void expect_balance(int points) {
        EXPECT_EQ(profile().vok_points, points);
        EXPECT_EQ(stored("rank", "points"), std::to_string(points));
    }

    void enter_name(std::string_view name) {
        // The answer must be waiting before the click that asks for the name. The desktop test
        // does without this helper and types into the box instead.
        device.next_answer = name;
        click(name_bar);
    }
};

TEST_F(player_room, the_tabs_step_for_every_41_pixels_of_drag_and_stop_at_their_ends) {
    open(room_tab::skills, 0);
    // One pixel short of a step changes nothing. The pull of 41 the other way is a full step, but
    // skills is the first tab and the tabs do not go round.
    drag(on_tabs, {-40});
    EXPECT_EQ(shown_tab(), room_tab::skills);
    drag(on_tabs, {41});
    EXPECT_EQ(shown_tab(), room_tab::skills);
    EXPECT_THAT(frames_drawn(spr_player_room_tabs), ElementsAre(2, 1, 0));
    // Two steps, not three: -45 passes the first 41 pixels, -80 is still short of the second step,
    // and -90 passes it, which leads from skills over weaponry to accessories.
    drag(on_tabs, {-45, -80, -90});
    EXPECT_EQ(shown_tab(), room_tab::accessories);
    // A drag that starts beside the tabs does not turn them, however far it goes.
    drag({100, 160}, {-41});
    EXPECT_EQ(shown_tab(), room_tab::accessories);
    // Five steps are more than remain after accessories, so the drag has to stop at trophies, the
    // last tab.
    drag({420, 250}, {-41, -82, -123, -164, -205});
    EXPECT_EQ(shown_tab(), room_tab::trophies);
}

TEST_F(player_room, pad_b_leaves_the_panel_first_and_then_the_room) {
    open(room_tab::weaponry, 100, platform_kind::console);
    EXPECT_FALSE(game().paused()) << "the press that gave the focus acted in the shop";
    tap(pad_button::b);
    run(3);
    ASSERT_EQ(game().room(), room_player);

    // The stick stays pushed for all ten frames and still moves one tab only, from weaponry to
    // accessories.
    input.left_stick(0) = {0, 1};
    run(10);
    EXPECT_EQ(shown_tab(), room_tab::accessories);
    tap(pad_button::b);
    EXPECT_EQ(game().room(), room_main_menu);
}

TEST_F(player_room, a_press_of_a_that_was_abandoned_in_a_shop_is_forgotten) {
    open(room_tab::weaponry, 100, platform_kind::console);
    // A goes down inside the panel and comes up after B has left it. If that press were
    // remembered, the next tap would do more than give the focus and would open a question.
    input.set_pad_button(0, pad_button::a, true);
    tap(pad_button::b);
    input.set_pad_button(0, pad_button::a, false);
    run();
    tap(pad_button::a);
    EXPECT_FALSE(game().paused());
}

TEST_F(player_room, a_tab_changed_by_the_pointer_takes_the_focus_from_the_hidden_panel) {
    open(room_tab::weaponry, 100, platform_kind::console);
    drag(on_tabs, {-41});
    tap(pad_button::a);
    EXPECT_FALSE(game().paused());
    // The first tap only gives the focus to the accessories panel, which lost nothing of its own;
    // this second one asks about its ware.
    tap(pad_button::a);
    EXPECT_TRUE(shows("Dual wield pistols ( 2 VOK-P )"));
}

TEST_F(player_room, only_a_short_still_press_on_the_picture_chooses_a_ware) {
    open(room_tab::weaponry, 500);
    // Four presses that must not choose: one held too long, one that moves 10 pixels, one beside
    // the picture, and one that turns the carousel by a step, to D.O.M.
    drag(on_picture, {0, 0, 0, 0});
    drag(on_picture, {10});
    click({170, 188});
    drag(on_picture, {41});
    EXPECT_FALSE(game().paused());
    EXPECT_TRUE(shows("D.O.M."));

    click(on_picture);
    ASSERT_TRUE(shows("You would have#400 "));
    // The question is open, so this drag must not turn the carousel; otherwise the yes that
    // follows would buy another ware than the one asked about.
    drag(on_picture, {41});
    click(yes);
    EXPECT_TRUE(is_unlocked(game(), shop_weapon::dom));
}

// One ware and the two ways to reach its question. The rows in sales() fill the fields by
// position, so a new field or another order here means changing each row.
struct sale {
    const char* name;
    room_tab tab;
    int price;
    std::vector<pad_button> pad_route;  ///< To the question, once the panel has the focus.
    std::vector<vec2> clicks;
    double pull;  ///< On the carousel, before the clicks.
    const char* section;
    const char* key;
};

class shop : public player_room, public testing::WithParamInterface<std::tuple<sale, platform_kind>> {
protected:
    // Brings up the question, or at once the refusal where the tab checks the balance first; both
    // pause the game. The ASSERT leaves only this helper, so the test that called it goes on after
    // a failure.
    void ask_with(int points) {
        open(wanted.tab, points, platform);
        if (by_pad) {
            for (const pad_button button : wanted.pad_route) tap(button);
        } else {
            if (wanted.pull != 0) drag(on_picture, {wanted.pull});
            for (const vec2 point : wanted.clicks) click(point);
        }
        run(5);
        ASSERT_TRUE(game().paused());
    }

    void accept() { by_pad ? tap(pad_button::a) : click(yes); }
    bool has_it() { return stored(wanted.section, wanted.key) == "1"; }

    const sale wanted = std::get<0>(GetParam());
    const platform_kind platform = std::get<1>(GetParam());
    // Must stay declared below platform, because members are initialised in the order of their
    // declaration and this one reads it.
    const bool by_pad = platform == platform_kind::console;
};

TEST_P(shop, sells_at_the_exact_price_once_and_for_good) {
    ask_with(wanted.price);
    EXPECT_FALSE(has_it());
    accept();
    run(5);
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(times_heard(snd_buy), 1);
    expect_balance(0);
    // After a fresh start the balance and the ware can only come from the store, so this catches a
    // sale that was never saved.
    boot();
    expect_balance(0);
    EXPECT_TRUE(has_it());
}

TEST_P(shop, refuses_one_point_short) {
    ask_with(wanted.price - 1);
    // Accessories ask for a number first and check the balance on yes. The other tabs refuse as
    // soon as the ware is pressed, so there is nothing to accept.
    if (wanted.tab == room_tab::accessories) accept();
    run(5);
    EXPECT_TRUE(shows("Not enought"));
    by_pad ? tap(pad_button::a) : click(ok);
    run(5);
    EXPECT_FALSE(game().paused());
    expect_balance(wanted.price - 1);
    boot();
    expect_balance(wanted.price - 1);
    EXPECT_FALSE(has_it());
}

TEST_P(shop, charges_nothing_on_cancel) {
    ask_with(wanted.price);
    if (!by_pad) {
        click(no);
    } else if (wanted.tab == room_tab::accessories) {
        // B closes the accessories question and must not also leave the room, which the check of
        // room_player below confirms. The other questions are declined by moving right to no and
        // pressing A.
        tap(pad_button::b);
    } else {
        tap(pad_button::right);
        tap(pad_button::a);
    }
    run(5);
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(game().room(), room_player);
    expect_balance(wanted.price);
    boot();
    expect_balance(wanted.price);
    EXPECT_FALSE(has_it());
}

// The carousels go round: one step back from the first accessory reaches item9, and one step back
// from the first hair reaches hair_48. The fridge needs one press for more, since its number
// starts at zero.
std::vector<sale> sales() {
    using enum pad_button;
    return {
        {"crossbow", room_tab::weaponry, 14, {down, a}, {on_picture}, -41, "weaponry", "weapon1"},
        {"fridge", room_tab::accessories, 2, {up, a, right}, {on_picture, more}, 41, "accessories", "item9"},
        {"perk", room_tab::perks, 45, {up, a}, {on_picture}, 41, "perks", "9"},
        {"hair", room_tab::clothes, 4, {left, a}, {previous_hair, hair_price}, 0, "clothing", "hair_48"},
        {"shirt", room_tab::clothes, 3, {down, right, a}, {next_shirt, shirt_price}, 0, "clothing", "torso_1"},
    };
}

INSTANTIATE_TEST_SUITE_P(player_room, shop,
                         testing::Combine(testing::ValuesIn(sales()),
                                          testing::Values(platform_kind::desktop, platform_kind::console)),
                         [](const auto& test) {
                             // Test names must be unique and made of letters, digits and
                             // underscores, so the names in sales() have to keep to that as well.
                             const bool by_pad = std::get<1>(test.param) == platform_kind::console;
                             return std::string(std::get<0>(test.param).name) + (by_pad ? "_by_pad" : "_by_mouse");
                         });

TEST_F(player_room, an_unlocked_weapon_is_not_sold_again) {
    open(room_tab::weaponry, 50);
    // Stored after open() on purpose: the shop looks the ware up when it is pressed, so no further
    // boot is needed.
    store("weaponry", "weapon0", 1);
    click(on_picture);
    EXPECT_TRUE(shows("Weapon unlocked!"));
    click(ok);
    EXPECT_FALSE(game().paused());
    expect_balance(50);
}

TEST_F(player_room, accessories_add_to_the_stock_up_to_ten) {
    open(room_tab::accessories, 50);
    store("accessories", "item0", 6);
    click(on_picture);
    // The number starts at zero, so a yes straight away buys nothing and makes no sound.
    click(yes);
    EXPECT_EQ(times_heard(snd_buy), 0);

    click(on_picture);
    // Six presses count as four, because 6 in stock leave room for 4 more up to ten. At 2 points
    // each that costs 8, and 50 becomes 42.
    click_times(6, more);
    EXPECT_TRUE(shows("You would have 42 "));
    click(yes);
    expect_balance(42);
    EXPECT_EQ(stored("accessories", "item0"), "10");
    click(on_picture);
    EXPECT_TRUE(shows("You can't carry any more of these"));
}

TEST_F(player_room, keeps_the_full_stock_notice_beneath_the_plea_for_a_lost_pad) {
    open(room_tab::accessories, 50, platform_kind::console);
    store("accessories", "item0", 10);
    tap(pad_button::a);
    ASSERT_TRUE(shows("You can't carry any more of these"));

    input.connect_pad(0, false);
    run(30);
    // While the plea is up, a click where ok would be must reach neither the plea nor the notice
    // beneath it.
    click(ok);
    EXPECT_TRUE(shows("PLEASE RECONNECT CONTROLLER"));
    input.connect_pad(0, true);
    run(12);
    EXPECT_FALSE(shows("PLEASE RECONNECT CONTROLLER"));
    EXPECT_TRUE(shows("You can't carry any more of these"));
    tap(pad_button::a);
    run(2);
    EXPECT_FALSE(game().paused());
}

TEST_F(player_room, a_bought_perk_is_active_and_owned_ones_are_swapped_for_free) {
    open(room_tab::perks, 10);
    drag(on_picture, {-41});
    click(on_picture);
    click(yes);
    EXPECT_TRUE(game().has_perk(perk_id::more_is_better));

    // Boots again, so the perk on show and its tick come from the store; the carousel opens at the
    // active perk, not at the first.
    open(room_tab::perks, 4);
    EXPECT_TRUE(shows("More IS better!"));
    EXPECT_EQ(drawn(spr_thick).size(), 1U);
    drag(on_picture, {41});
    EXPECT_TRUE(drawn(spr_thick).empty());
    // Choosing no perk costs nothing, so no question comes up and the change takes effect at once.
    click(on_picture);
    EXPECT_FALSE(game().paused());
    EXPECT_TRUE(game().has_perk(perk_id::none));
    EXPECT_EQ(stored("rank", "selected_perk"), "0");
    expect_balance(4);
}

TEST_F(player_room, skills_rise_by_the_row_pressed_while_there_are_points_and_room) {
    boot();
    store("rank", "skillpoints", 3);
    store("rank", "skill7", 17);
    open(room_tab::skills, 0);
    // Only one of the presses at 74 and 75 lands on skill1, whose row has its edge there. The
    // first at 280 lifts skill7 from 17 to 18, its limit, and the second spends nothing. The last
    // point goes to skill2 at the first 108, leaving none for the second.
    for (const double y : {74, 75, 280, 280, 108, 108}) click({265, y});
    EXPECT_THAT((std::array{stored("rank", "skill1"), stored("rank", "skill2"), stored("rank", "skill7"),
                            stored("rank", "skillpoints")}),
                ElementsAre("1", "1", "18", "0"));
    click({25, 150});
    EXPECT_TRUE(shows("MEDIC##This skill allows"));
}

TEST_F(player_room, the_pad_raises_and_explains_skills_but_does_nothing_behind_the_message) {
    boot();
    store("rank", "skillpoints", 2);
    open(room_tab::skills, 0, platform_kind::console);
    // More pushes than there are rows, so the choice has to stop at the last one, skill7, and not
    // go round.
    for (int push = 0; push < 9; ++push) flick({0, 1});
    tap(pad_button::y);
    EXPECT_TRUE(shows("RUNNER##"));
    // B and up are ignored while the message is open, and the first A only closes it. The second A
    // raises skill7, so one of the two points is left.
    for (const pad_button button : {pad_button::b, pad_button::up, pad_button::a, pad_button::a}) tap(button);
    EXPECT_EQ(stored("rank", "skill7"), "1");
    EXPECT_EQ(stored("rank", "skillpoints"), "1");
}

TEST_F(player_room, locked_clothes_are_only_tried_on_and_cost_more_from_item_17) {
    open(room_tab::clothes, 0);
    store("clothing", "hair_3", 1);
    // The steps pass hair 3, which is owned and is therefore put on and saved. The locked ones
    // after it are only drawn, so the picture shows 16 while the profile keeps 3.
    click_times(16, next_hair);
    EXPECT_THAT(frames_drawn(spr_hair), ElementsAre(16));
    EXPECT_EQ(profile().clothing_hair, 3);
    EXPECT_EQ(stored("clothing", "hair"), "3");
    // The first refusal is for hair 16 at 2 points; the click on next_hair then leads to hair 17,
    // which costs 4.
    for (const auto* refusal : {"Not enought (2) VOK-Points!", "Not enought (4) VOK-Points!"}) {
        click(hair_price);
        EXPECT_TRUE(shows(refusal));
        click(ok);
        run();
        click(next_hair);
    }
    // The player and three companions make four figures, so four steps return to the player, whose
    // hair is again the one he owns.
    click_times(4, next_figure);
    EXPECT_THAT(frames_drawn(spr_hair), ElementsAre(3));
}

TEST_F(player_room, a_companion_wears_its_own_clothes_from_the_shared_wardrobe) {
    open(room_tab::clothes, 3);
    click_times(2, next_figure);
    for (const vec2 point : {next_shirt, shirt_price, yes, previous_pants}) click(point);
    EXPECT_EQ(companion_outfit(game(), 2).torso, 1);
    EXPECT_EQ(companion_outfit(game(), 2).pants, colours::teal);
    // Colours are stored as one number with blue in the highest byte: teal has blue 128 and green
    // 128, and 128 * 65536 + 128 * 256 = 8421376.
    EXPECT_EQ(stored("clothing", "b2_pants"), "8421376");
    EXPECT_EQ(profile().clothing_torso, 0);
    EXPECT_FALSE(player_outfit(profile()).pants);

    click_times(2, next_figure);
    // The companion's purchase took all 3 points, so the player can wear this shirt only because
    // the wardrobe is shared.
    for (const vec2 point : {next_shirt, previous_pants}) click(point);
    boot();
    EXPECT_EQ(profile().clothing_torso, 1);
    EXPECT_EQ(profile().pants_color, colours::teal);
}

TEST_F(player_room, a_name_is_up_to_ten_characters_of_anything) {
    // Length is counted in characters, not bytes: the first name has ten characters but takes 23
    // bytes in UTF-8. One of eleven is refused whole and not cut short, and an empty one is
    // refused too. The quotes, the equals sign and the outer spaces must survive the store.
    const std::pair<std::string_view, std::string_view> entries[]{
        {"Åäöéñ日本語ßø", "Åäöéñ日本語ßø"}, {"elevenchars", "stranger"}, {"", "stranger"},
        {" a=\"#1\" ", " a=\"#1\" "},       {"peekmode", "peekmode"},
    };
    for (const auto& [typed, kept] : entries) {
        store("rank", "name", "stranger");
        open(room_tab::clothes, 0, platform_kind::touch);
        enter_name(typed);
        EXPECT_THAT(texts(), Contains(verbatim(kept)));
        boot();
        EXPECT_EQ(profile().rank_name, kept);
    }
    EXPECT_TRUE(device.message_boxes.empty());
}

TEST_F(player_room, the_desktop_name_box_starts_empty) {
    open(room_tab::clothes, 0);
    // Typed before the box opens, so none of these letters may turn up in the name.
    type("wasd");
    click(name_bar);
    type("maxx");
    tap(key::backspace);
    tap(key::enter);
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(game().room(), room_player);
    EXPECT_EQ(stored("rank", "name"), "max");
}

TEST_F(player_room, a_name_is_no_cheat_code_in_the_next_match) {
    open(room_tab::clothes, 0);
    click(name_bar);
    type("skyrun");
    tap(key::enter);
    // Typed in the room after the box has closed. Neither this nor the name may count as a code
    // once the match starts.
    type("bankvaultpour");
    ASSERT_EQ(stored("rank", "name"), "skyrun");
    visit(map_test);
    run(5);
    EXPECT_EQ(game().match.money, 50);
    EXPECT_FALSE(game().match.cheater);
    EXPECT_EQ(times_heard(snd_cheat), 0);
}

TEST_F(player_room, companions_are_named_by_pad_and_know_no_magic) {
    open(room_tab::clothes, 0, platform_kind::console);
    tap(pad_button::up);
    // Going left from the player leads round to the last companion, the third.
    tap(pad_button::left);
    // A name that is magic for the player is plain text here. The second has 13 characters, and
    // its refusal gives the companion's default name, not the PeekMode entered just before.
    for (const auto& [typed, kept] : {std::pair{"PeekMode", "PeekMode"}, {"bankvaultpour", "bot3"}}) {
        device.next_answer = typed;
        tap(pad_button::a);
        EXPECT_EQ(stored("clothing", "b3_name"), kept);
    }
    EXPECT_TRUE(device.message_boxes.empty());
    EXPECT_EQ(profile().rank_name, "stranger");
}

TEST_F(player_room, magic_names_grant_their_gifts) {
    open(room_tab::clothes, 7, platform_kind::touch);
    enter_name("bankvaultpour");
    enter_name("RIPPERSHOWOFF");
    EXPECT_EQ(game().choices.cheat_money, 10000);
    EXPECT_EQ(game().choices.cheat_weapon, 5);
    EXPECT_EQ(stored("rank", "name"), "stranger");

    enter_name("PeekMode");
    EXPECT_EQ(profile().vok_points, 999);
    enter_name("UR A KING42");
    EXPECT_EQ(profile().rank_level, 999);
    // The gifts of points and level change the profile only: the store keeps the 7 points from
    // open() and level 1. The skill points are saved.
    EXPECT_THAT((std::array{stored("rank", "name"), stored("rank", "skillpoints"), stored("rank", "points"),
                            stored("rank", "level")}),
                ElementsAre("PeekMode", "999", "7", "1"));
    EXPECT_EQ(device.message_boxes.size(), 4U);
}

TEST_F(player_room, the_trophies_go_round_and_only_an_earned_one_is_ticked) {
    boot();
    store("trophys", "24", 1);
    open(room_tab::trophies, 0, platform_kind::console);
    // Drawn from back to front: the chosen trophy 0 comes last, over its neighbours 24 and 1, with
    // 23 and 2 behind them. One step back from 0 therefore reaches the earned 24.
    EXPECT_THAT(frames_drawn(spr_trophys), ElementsAre(23, 2, 24, 1, 0));
    EXPECT_TRUE(drawn(spr_thick).empty());
    flick({0, -1});
    EXPECT_TRUE(shows("MY MONEY"));
    EXPECT_EQ(drawn(spr_trophys).back().style.tint, colours::white);
    EXPECT_EQ(drawn(spr_thick).size(), 1U);
}

TEST_F(player_room, the_rank_sheet_words_the_record) {
    boot();
    // The first entry has to spell out std::pair, because the type of the whole list is taken from
    // it; the bare braces after it only follow.
    for (const auto& [key, value] : {std::pair{"level", 3}, {"XP", 12}, {"shots", 30}, {"hits", 20}, {"kills", 10}}) {
        store("rank", key, value);
    }
    for (const auto& [key, value] : {std::pair{"hour", 1}, {"minute", 5}, {"second", 9}}) store("time", key, value);
    boot();
    visit(room_rank);
    // ElementsAre wants the full list of texts in the order drawn, so any text added to the sheet
    // has to be added here. The time is written without leading zeros, as 1:5:9.
    EXPECT_THAT(texts(),
                ElementsAre("stranger", "nobody", "3", "11 / 45", "95", "1:5:9", "10", "30", "2374.30 gallons.", "1"));
}

}  // namespace
}  // namespace gravewick
