/*
 * Works the settings screen and the editor for the touch buttons by clicks and drags, then checks
 * what was stored as well as what is shown or heard. Stored settings outlast a `boot`, so a test
 * can change one, start again and see it still in force. The editor's tests also tell the places
 * shown from those saved.
 */
#include "baked/rooms.h"
#include "frame/settings/layout_button.h"
#include "support/menu_test.h"

namespace gravewick {
namespace {

class settings : public menu_test {
protected:
    static constexpr vec2 sound_box{422, 140};
    static constexpr vec2 vibration_box{207, 236};
    static constexpr vec2 floating_picture{104, 136};
};

TEST_F(settings, each_row_toggles_its_own_key_up_to_its_edges) {
    open(room_settings);
    // A row spans 33 px: 56 and 88 both switch the gore, while 55 and 89 already belong to its
    // neighbours.
    for (const auto& [y, key] :
         {std::pair{55.0, "performance"}, {56, "gore"}, {88, "gore"}, {89, "effects"}, {120, "sound"}}) {
        click({400, y});
        EXPECT_EQ(stored("settings", key), "0") << y;
        click({400, y});
        EXPECT_EQ(stored("settings", key), "1") << y;
    }
    const auto before = memory.files;
    for (const vec2 miss : {vec2{400, 152}, {390, 44}, vibration_box, floating_picture}) click(miss);
    EXPECT_EQ(memory.files, before);
}

TEST_F(settings, the_fourth_row_is_full_screen_on_the_desktop_and_sound_on_touch) {
    open(room_settings);
    click(sound_box);
    EXPECT_TRUE(shows("FULL SCREEN"));
    EXPECT_FALSE(device.full_screen);
    EXPECT_EQ(mixer.master_volume, 1);

    boot(platform_kind::touch);
    open(room_settings);
    // The volume goes to 1 first because the desktop click on this same row had left the setting
    // off.
    for (const double volume : {1, 0}) {
        click(sound_box);
        EXPECT_EQ(mixer.master_volume, volume);
        EXPECT_EQ(mixer.volumes["snd_menu"], volume);
    }
}

TEST_F(settings, touch_chooses_its_sticks_and_only_android_its_vibration) {
    for (const operating_system system : {operating_system::ios, operating_system::android}) {
        device.os = system;
        boot();
        open(room_settings);
        click(vibration_box);
        EXPECT_EQ(shows("VIBRATION"), system == operating_system::android);
        EXPECT_EQ(profile().vibration, system == operating_system::ios);
    }
    click(floating_picture);
    boot();
    EXPECT_EQ(profile().control_scheme, stick_scheme::floating_sticks);
    EXPECT_FALSE(profile().vibration);
}

TEST_F(settings, nothing_is_switched_on_the_console_or_through_a_dialog) {
    open(room_settings);
    choose(menu_button_code::reset_profile);
    // The dialog that the line above opened lies over the screen, so this click must not reach the
    // row.
    click(sound_box);

    boot(platform_kind::console);
    open(room_settings);
    click(sound_box);
    EXPECT_FALSE(shows("EFFECTS"));
    EXPECT_EQ(stored("settings", "sound"), "");
}

class layout_editor : public menu_test {
protected:
    static constexpr vec2 save{180, 185};
    static constexpr vec2 reset{300, 185};
    static constexpr vec2 back{240, 225};

    void SetUp() override {
        boot(platform_kind::touch);
        open(room_settings);
        choose(menu_button_code::change_hud);
    }
    vec2 grenade() { return one<layout_button>().position; }
    vec2 stored_grenade() { return stored_place(game(), touch_button::grenade); }
    void drag_grenade(vec2 to) {
        // A second press without a release drags, and each point needs its own frame to be seen.
        for (const vec2 point : {grenade(), to}) {
            press(point);
            run();
        }
        release();
        run();
    }
};

TEST_F(layout_editor, a_move_snaps_to_the_grid_and_is_kept_only_by_save) {
    // The default x of 450 is shown on the 16 px grid at 448, yet stays 450 in the store until a
    // save.
    EXPECT_EQ(grenade(), (vec2{448, 144}));
    drag_grenade({101, 59});
    click(back);
    EXPECT_TRUE(in(room_settings));
    EXPECT_EQ(stored_grenade(), (vec2{450, 144}));

    open(room_button_layout);
    drag_grenade({101, 59});
    click(save);
    EXPECT_TRUE(shows("Controls saved!"));
    drag_grenade({200, 100});
    click(ok);
    EXPECT_TRUE(in(room_button_layout));
    // 101 and 59 snap to the nearest multiples of 16, 96 and 64; the drag to (200, 100) was made
    // under the message and did not count.
    EXPECT_EQ(grenade(), (vec2{96, 64}));
    EXPECT_EQ(stored("layout", "grenade_x", "button_layout.ini"), "96");
    // A save also writes the buttons that were not moved.
    EXPECT_EQ(stored("layout", "meat_y", "button_layout.ini"), "192");
}

TEST_F(layout_editor, a_button_stays_on_the_screen_and_reset_stores_the_defaults_at_once) {
    // x stops at 0, and y 60 snaps to 64.
    drag_grenade({-90, 60});
    click(save);
    click(view_centre + vec2{0, 65});
    run();
    EXPECT_EQ(stored_grenade(), (vec2{0, 64}));

    click(reset);
    EXPECT_EQ(grenade(), (vec2{448, 144}));
    tap(key::backspace);
    EXPECT_TRUE(in(room_settings));
    EXPECT_EQ(stored_grenade(), (vec2{450, 144}));
}

}  // namespace
}  // namespace gravewick
