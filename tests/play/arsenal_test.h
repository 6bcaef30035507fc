#pragma once

#include <array>

#include "frame/awards/awards.h"
#include "frame/dialogs/dialogs.h"
#include "frame/profile/touch_layout.h"
#include "support/match_test.h"

namespace gravewick {

inline constexpr std::array every_platform{platform_kind::desktop, platform_kind::console, platform_kind::touch};

/// The arena, with each action done the way a player of the running platform does it.
class arsenal_test : public match_test {
protected:
    using match_test::begin;

    void begin(platform_kind platform, game_mode mode = game_mode::survival) {
        input.release_all();
        boot(platform);
        begin(mode);
    }
    void begin(perk_id perk) {
        store("rank", "selected_perk", code_of(perk));
        begin(platform_kind::desktop);
    }
    /// Skills count in WWZ alone, at a third of the level that is bought.
    void begin(skill_id skill, int bought, game_mode mode = game_mode::wwz) {
        if (!launched()) boot();
        store("rank", numbered("skill", code_of(skill)), bought);
        begin(mode);
    }

    /// Call before `begin`.
    void stock(accessory_id item, int amount) {
        if (!launched()) boot();
        store("accessories", numbered("item", code_of(item)), amount);
    }
    int stock(accessory_id item) { return std::stoi(stored("accessories", numbered("item", code_of(item)))); }
    bool earned(trophy_id id) { return stored("trophys", std::to_string(code_of(id))) == "1"; }

    int& magazine() { return hands().ammo.bul(hands().weapon.id); }
    int& reserve() { return hands().ammo.clip(hands().weapon.id); }

    /// Straight to the right.
    void hold_trigger(bool down) {
        constexpr vec2 aim_stick_pulled{466, 270};  // More than 10 px beyond the base.
        if (game().on(platform_kind::console)) return input.set_pad_button(0, pad_button::rb, down);
        if (game().on(platform_kind::touch)) input.move_pointer(0, aim_stick_pulled);
        input.set_pointer(0, down);
    }
    void hold_trigger_for(int frames) {
        hold_trigger(true);
        run(frames);
        hold_trigger(false);
        run();
    }
    /// A key on the desktop, a pad button on the console, a place of the view on a touch device.
    void act(key by_key, pad_button by_pad, vec2 by_touch) {
        if (game().on(platform_kind::desktop)) tap(by_key);
        if (game().on(platform_kind::console)) tap(by_pad);
        if (game().on(platform_kind::touch)) click(by_touch);
    }
    vec2 button(touch_button which) { return stored_place(game(), which); }

    /// Answers the use prompt, and waits until it listens again.
    void use() {
        act(key::e, pad_button::a, {view_centre.x, view_size.y - 20});
        run(6);
    }
    void draw_katana() { act(key::digit3, pad_button::b, button(touch_button::melee)); }
    void throw_bait() { act(key::q, pad_button::rstick, button(touch_button::meat)); }
    void open_inventory() { act(key::i, pad_button::select, button(touch_button::inventory)); }
    void throw_grenade() {
        if (game().on(platform_kind::console)) return tap(pad_button::lb);
        if (game().on(platform_kind::touch)) {
            click(button(touch_button::grenade));
            return hold_trigger_for(3);
        }
        for (const bool down : {true, false}) {
            input.set_right_button(down);
            run();
        }
    }

    /// Opens the inventory, which stops play, and closes it again.
    void pause_for(int frames) {
        open_inventory();
        run(frames);
        act(key::i, pad_button::b, {});
        run();
    }

    template <class Condition>
    int frames_until(const Condition& done, int limit = 600) {
        const int first = game().frame_number();
        EXPECT_TRUE(run_until(done, limit));
        return game().frame_number() - first;
    }
};

}  // namespace gravewick
