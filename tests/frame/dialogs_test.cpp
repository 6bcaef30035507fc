/*
 * Opens the dialogs over a match, answers them by pointer, key, pad or text, and checks the answer
 * and whether the game goes on. A dialog function both opens its window and reports the answer, so
 * an `asker` calls it in each step until something other than `none` comes back. The window's
 * state is shared through `game().dialog`, where the amount or the typed text can still be read
 * after the answer. The last tests cover the prompt for using a thing within reach, through a
 * `stall` that counts the presses it is given.
 */
#include "frame/dialogs/dialogs.h"

#include <functional>
#include <utility>
#include <vector>

#include "baked/sounds.h"
#include "frame/dialogs/message.h"
#include "support/match_test.h"

namespace gravewick {
namespace {

using enum dialog_answer;
using opener = std::function<dialog_answer(game&)>;

const opener tell = [](game& game) { return dialog_message(game, "Hello"); };
const opener yes_or_no = [](game& game) { return dialog_question(game, "Sure?"); };
const opener one_of_three = [](game& game) { return dialog_question_ext(game, ""); };
const opener how_many = [](game& game) { return dialog_amount(game, "How many?", 2); };
const opener what_name = [](game& game) { return dialog_string(game, "Name?", "preset"); };

/// Polls a dialog as a screen does.
class asker final : public game_object {
public:
    static constexpr kind_of<asker, game_object> kind{"asker"};
    explicit asker(opener open) : open_(std::move(open)) {}

    dialog_answer answer = none;

private:
    void step() override {
        // Once answered it stops calling, as a further call would ask anew.
        if (answer == none) answer = open_(game());
    }
    opener open_;
};

class dialogs : public match_test {
protected:
    /// Opens the dialog, lets the user act, and returns the answer.
    dialog_answer answer_to(const opener& open, const std::function<void()>& user) {
        const auto& caller = game().create<asker>({}, open);
        run();
        user();
        // Read before another frame runs, so `user` must run the frames its input needs. The copy
        // outlives the asker, which is removed below.
        const dialog_answer answer = caller.answer;
        run();
        EXPECT_EQ(game().paused(), answer == none);
        // An asker without an answer would open its dialog again in the next frame, so it is
        // removed as well as the window closed.
        game().remove_all<asker>();
        close_dialog(game());
        return answer;
    }
    auto clicking(vec2 from_centre) {
        return [this, from_centre] { click(view_centre + from_centre); };
    }
    template <class... Buttons>
    auto tapping(Buttons... buttons) {
        return [this, buttons...] { (tap(buttons), ...); };
    }
};

TEST_F(dialogs, answer_to_the_pointer_strictly_inside_their_buttons) {
    begin();
    // The points lie on both sides of an edge: x 40 and y 79 are still inside, x 41 is not. Below,
    // y 30 misses a button that takes y 45.
    EXPECT_EQ(answer_to(tell, clicking({40, 79})), first);
    EXPECT_EQ(answer_to(tell, clicking({41, 65})), none);
    EXPECT_EQ(answer_to(yes_or_no, clicking({-60, 45})), first);
    EXPECT_EQ(answer_to(yes_or_no, clicking({60, 45})), second);
    EXPECT_EQ(answer_to(yes_or_no, clicking({60, 30})), none);
    EXPECT_EQ(answer_to(one_of_three, clicking({0, -45})), first);
    EXPECT_EQ(answer_to(one_of_three, clicking({0, 0})), second);
    EXPECT_EQ(answer_to(one_of_three, clicking({0, 45})), third);
    EXPECT_EQ(answer_to(how_many, clicking({-60, 45})), first);
    EXPECT_EQ(answer_to(what_name, clicking({0, 65})), first);
}

TEST_F(dialogs, take_backspace_as_going_back_without_a_sound) {
    begin();
    // The text box is left out, since Backspace edits its text.
    for (const opener& open : {tell, yes_or_no, how_many}) EXPECT_EQ(answer_to(open, tapping(key::backspace)), second);
    EXPECT_EQ(answer_to(one_of_three, tapping(key::backspace)), first);
    EXPECT_EQ(times_heard(snd_shotgun_reload), 0);
}

TEST_F(dialogs, answer_to_the_gamepad_on_the_console_alone) {
    using enum pad_button;
    boot(platform_kind::console);
    begin();
    EXPECT_EQ(answer_to(tell, tapping(a)), second);
    EXPECT_EQ(answer_to(tell, tapping(pad_button::start)), second);
    EXPECT_EQ(answer_to(yes_or_no, tapping(left, a)), first);
    // More presses than there are steps to take show that the selection stops at the end and does
    // not wrap round.
    EXPECT_EQ(answer_to(yes_or_no, tapping(right, right, a)), second);
    EXPECT_EQ(answer_to(one_of_three, tapping(down, down, down, a)), third);
    EXPECT_EQ(answer_to(how_many, tapping(b)), second);
    EXPECT_EQ(answer_to(how_many, tapping(left, right, right, right, a)), first);
    EXPECT_EQ(game().dialog.amount, 2);

    const auto hold_the_stick_down = [this] {
        // Held for 20 frames the stick moves one step, from the first button to the second, and
        // does not repeat.
        input.left_stick(0) = {0, 1};
        run(20);
        tap(a);
    };
    EXPECT_EQ(answer_to(one_of_three, hold_the_stick_down), second);

    boot(platform_kind::desktop);
    begin();
    EXPECT_EQ(answer_to(yes_or_no, tapping(a)), none);
}

TEST_F(dialogs, step_the_amount_between_zero_and_its_bound) {
    begin();
    answer_to(how_many, [this] {
        // Whatever the start, the three clicks at 55 end on the bound 2, the next at -55 makes 1,
        // and the one at 0 falls between the two and changes nothing.
        for (const double x : {-55, 55, 55, 55, -55, 0}) click(view_centre + vec2{x, 5});
    });
    EXPECT_EQ(game().dialog.amount, 1);
}

TEST_F(dialogs, are_not_answered_by_the_press_that_opened_them) {
    begin();
    // The pointer is already down on the button's place when the dialog appears, so letting go
    // must not count as a click.
    press(view_centre + vec2{0, 65});
    const auto let_go = [this] {
        release();
        run(2);
    };
    EXPECT_EQ(answer_to(tell, let_go), none);

    // The same holds for a key: the press that opens the pause menu does not close it as well.
    tap(key::backspace);
    EXPECT_TRUE(game().paused()) << "the pause menu";
    tap(key::backspace);
    EXPECT_FALSE(game().paused());
}

TEST_F(dialogs, stay_for_a_frame_after_the_answer_where_nobody_closes_them) {
    begin();
    const auto frames_to_close = [this] {
        input.set_key(key::backspace, true);
        int frames = 0;
        // Counts the frames from the key press until the game goes on; the bound of 5 lets a
        // dialog that sticks fail the test rather than hang it.
        for (; game().paused() && frames < 5; ++frames) run();
        input.set_key(key::backspace, false);
        run();
        return frames;
    };
    // 1 means that the game went on in the frame that saw the key, 2 that the window stayed for
    // one frame more.
    for (const auto& [open, frames] : {std::pair{tell, 1}, {one_of_three, 1}, {yes_or_no, 2}, {how_many, 2}}) {
        game().create<asker>({}, open);
        run();
        EXPECT_EQ(frames_to_close(), frames);
    }
    tell(game());
    EXPECT_EQ(frames_to_close(), 2) << "opened by a single call";
}

TEST_F(dialogs, let_the_keys_only_type_while_the_text_box_is_open) {
    store("accessories", "item8", 1);
    begin();
    const auto type_a_name = [this] {
        // Typing replaces the preset text, and the later Backspace takes off the x. The h would
        // otherwise save and lead to the city, and Escape neither closes the box nor ends up in
        // the name.
        type("ghiqfx");
        tap(key::backspace);
        tap(key::escape);
        tap(key::enter);
    };
    EXPECT_EQ(answer_to(what_name, type_a_name), first);
    EXPECT_EQ(game().dialog.string_val, "ghiqf");
    EXPECT_EQ(game().room(), arena);
    EXPECT_EQ(stored("accessories", "item8"), "1");
}

TEST_F(dialogs, keep_a_name_typed_into_the_text_box_from_the_cheats) {
    begin();
    const auto type_a_cheat = [this] {
        type("skyrun");
        tap(key::enter);
    };
    EXPECT_EQ(answer_to(what_name, type_a_cheat), first);
    EXPECT_EQ(game().dialog.string_val, "skyrun");
    // Gives a code that was merely held back by the box the time to act after it has closed.
    run(5);
    EXPECT_EQ(match().money, 50);
    EXPECT_FALSE(match().cheater);
    EXPECT_EQ(times_heard(snd_cheat), 0);
}

TEST_F(dialogs, use_the_platforms_prompt_off_the_desktop) {
    boot(platform_kind::touch);
    begin();
    device.next_answer = "Ann";
    // The scripted answer is there after the first frame, without any act of the user, and comes
    // back as `second`, not as the `first` of the desktop's box.
    EXPECT_EQ(answer_to(what_name, [] {}), second);
    EXPECT_EQ(game().dialog.string_val, "Ann");
}

TEST_F(dialogs, close_when_nobody_waits_for_the_answer_any_more) {
    begin();
    dialog_question(game(), "Are you sure?");
    EXPECT_TRUE(game().paused());
    run(3);
    EXPECT_FALSE(game().paused());
}

TEST_F(dialogs, take_turns_when_two_are_asked_at_once) {
    begin();
    const auto& caller = game().create<asker>({}, yes_or_no);
    run();
    // Escape asks for the pause menu and does not answer the open question; the menu waits until
    // that is done.
    tap(key::escape);
    click(view_centre + vec2{60, 45});
    EXPECT_EQ(caller.answer, second);
    run();
    EXPECT_TRUE(game().paused()) << "the pause menu's turn";
    click(view_centre + vec2{0, -45});
    EXPECT_FALSE(game().paused());
}

TEST_F(dialogs, lie_beneath_the_plea_for_a_lost_pad_as_they_were_until_a_pad_is_back) {
    using enum pad_button;
    // Opened by a single call, the window then answers for itself.
    const opener tell_once = [calls = 0](gravewick::game& game) mutable {
        // The count is part of the closure and is copied with it, so the asker's copy starts at 0.
        // The opener itself reports `first` once the window is gone, which is why its case below
        // expects `first` where a polled message gives `second`.
        if (calls++ == 0) dialog_message(game, "Once");
        return game.dialog.window ? none : first;
    };
    struct covered {
        opener open;
        std::function<void()> before;  ///< What the player had done in it.
        std::function<void()> after;   ///< How he answers it then.
        dialog_answer answer;
    };
    const std::function<void()> nothing = [] {};
    const std::vector<covered> cases{
        {tell, nothing, tapping(a), second},
        {tell_once, nothing, [this] { tap(a), run(); }, first},
        {yes_or_no, tapping(right), tapping(a), second},
        {one_of_three, tapping(down), tapping(a), second},
        {how_many, tapping(right), tapping(a), first},
    };
    boot(platform_kind::console);
    run(10);
    for (const covered& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        begin();
        const auto& caller = game().create<asker>({}, each.open);
        run();
        each.before();
        const dialog_kind kind = game().dialog.kind;
        const int amount = game().dialog.amount;

        input.connect_pad(0, false);
        run(2);
        EXPECT_TRUE(shows("PLEASE RECONNECT CONTROLLER"));
        // These are places where the dialogs have buttons, none of which may react while covered.
        for (const vec2 button : {vec2{0, 65}, vec2{60, 45}, vec2{0, 0}, vec2{-60, 45}}) click(view_centre + button);
        tap(key::backspace);
        run(30);
        EXPECT_TRUE(shows("PLEASE RECONNECT CONTROLLER")) << "over the dialog, which takes no answer";
        EXPECT_EQ(caller.answer, none);

        input.connect_pad(0, true);
        run(12);
        EXPECT_FALSE(shows("PLEASE RECONNECT CONTROLLER"));
        EXPECT_TRUE(game().paused() && game().dialog.window) << "the dialog is still open";
        EXPECT_EQ(game().dialog.kind, kind);
        EXPECT_EQ(game().dialog.amount, amount);
        EXPECT_EQ(caller.answer, none);
        // In the three-button case `down` was pressed before the pad was lost, so A gives `second`
        // only if that selection survived.
        each.after();
        EXPECT_EQ(caller.answer, each.answer) << "as it would have been";
        game().remove_all<asker>();
        close_dialog(game());
        run(2);
    }
}

/// Offers itself for as long as it lives.
class stall final : public game_object {
public:
    static constexpr kind_of<stall, game_object> kind{"stall"};
    stall() { body = rect{0, 0, 10, 10}; }

    int uses = 0;

private:
    void step() override { uses += check_use(game(), *this, "5$#Click to try") ? 1 : 0; }
};

using use_prompt = match_test;

TEST_F(use_prompt, names_each_platforms_button_and_takes_it) {
    const auto try_on = [this](platform_kind platform, const char* hint, const std::function<void()>& use) {
        boot(platform);
        begin();
        const auto& thing = game().create<stall>(start);
        run();
        EXPECT_THAT(texts(), Contains(hint));
        use();
        EXPECT_EQ(thing.uses, 1) << hint;
    };
    try_on(platform_kind::desktop, "5$#E- to try", [this] { tap(key::e); });
    try_on(platform_kind::console, "5$#A- to try", [this] { tap(pad_button::a); });
    try_on(platform_kind::touch, "5$#Click to try", [this] { click({240, 300}, 1); });
}

TEST_F(use_prompt, gives_one_press_to_one_thing_within_reach_and_then_rests) {
    begin();
    // Creation order decides here, not distance: `later` stands right at the starting place, yet
    // `near` gets the presses.
    const auto& too_far = game().create<stall>(on_floor(19));
    const auto& near = game().create<stall>(on_floor(18.5));
    const auto& later = game().create<stall>(start);
    tap(key::e);
    // Comes too soon after the first press and is lost; two frames later one counts again.
    tap(key::e);
    EXPECT_FALSE(shows("to try"));
    EXPECT_EQ(too_far.uses + later.uses, 0);
    EXPECT_EQ(near.uses, 1);

    run(2);
    tap(key::e);
    EXPECT_EQ(near.uses, 2);

    run(5);
    tap(key::escape);
    tap(key::e);
    EXPECT_EQ(near.uses, 2) << "paused";
}

TEST_F(use_prompt, takes_no_press_from_the_letters_of_a_cheat_code) {
    for (const char* code : {"tracehexon", "steelwallfury"}) {
        begin();
        const auto& thing = game().create<stall>(start);
        type(code);
        run(5);
        EXPECT_EQ(thing.uses, 0) << code;
        tap(key::e);
        EXPECT_EQ(thing.uses, 1) << "E by itself, after " << code;
    }
}

TEST_F(use_prompt, shows_but_takes_no_press_while_he_is_down_kneeling_or_in_his_inventory) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"down", [this] { hero().hp = 0; }},
        {"kneeling", [this] { hero().reviving = true; }},
        {"in the inventory", [this] { tap(key::i); }},
    };
    for (const auto& [why, hinder] : cases) {
        begin();
        const auto& thing = game().create<stall>(start);
        run();
        hinder();
        tap(key::e);
        EXPECT_THAT(texts(), Contains("5$#E- to try")) << why;
        EXPECT_EQ(thing.uses, 0) << why;
    }
}

}  // namespace
}  // namespace gravewick
