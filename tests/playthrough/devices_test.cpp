// From the menu through a match and back, with SDL's events going through the real platform layer into the real game.

#include <gtest/gtest.h>

#include "app/application.h"
#include "baked/fonts.h"
#include "drive/headless/stand_ins.h"
#include "frame/maps.h"
#include "platform/desktop/host.h"
#include "play/player/player.h"
#include "support/virtual_pad.h"
#include "world/zombies/zombie_parent.h"

namespace gravewick {
namespace {

class playthrough : public testing::Test {
protected:
    void boot(platform_kind platform) {
        virtual_pad::shut_out_real_pads();
        host.emplace(platform::host_settings{{"Gravewick", view_size, view_size * 2, /*windowed=*/true},
                                             platform::default_asset_dir(),
                                             {namefont, mainosfont}});
        host->input().look_for_gamepads();
        running.emplace(configuration{.platform = platform}, ports{mixer, *host, storage, network, social}, 1);
        // The action is empty, so this just waits up to 1000 frames for the main menu. A failed
        // ASSERT leaves boot() alone and not the test that called it, which would then go on from
        // whatever room it is in.
        ASSERT_TRUE(repeat([] {}, [&] { return in(room_main_menu); }));
        run(2 * frames_per_second);
    }

    /// Showing only some of the pictures lets it run faster than real time.
    void run(int frames) {
        constexpr int frames_per_picture = 20;
        for (int frame = 0; frame < frames; ++frame) {
            // Events are polled and the game advances in every frame; only the presenting is
            // skipped in most of them.
            running->run_frame(host->input().poll());
            if (game().frame_number() % frames_per_picture == 0) host->finish_frame(running->picture());
        }
    }

    template <class Action, class Goal>
    [[nodiscard]] bool repeat(const Action& action, const Goal& reached) {
        // The goal is tested before each action, so nothing is pressed once it is reached, and the
        // action may be repeated up to 200 times.
        for (int attempt = 0; attempt < 200 && !reached(); ++attempt) {
            action();
            run(5);
        }
        return reached();
    }

    void touch(SDL_EventType type, SDL_FingerID finger, vec2 point) {
        SDL_Event event{.type = type};
        // SDL gives finger positions as fractions of the window, so the middle of the view becomes
        // 0.5, 0.5.
        event.tfinger.fingerId = finger;
        event.tfinger.x = static_cast<float>(point.x / view_size.x);
        event.tfinger.y = static_cast<float>(point.y / view_size.y);
        SDL_PushEvent(&event);
        run(1);
    }
    void tap(vec2 point) {
        // Each event gets a frame of its own through touch(), so the finger is down for one frame
        // before it lifts.
        for (const SDL_EventType type : {SDL_FINGERDOWN, SDL_FINGERUP}) touch(type, 9, point);
    }
    void tap(SDL_GameControllerButton button) {
        // Needs a pad to be plugged in, since an empty optional must not be dereferenced. Press
        // and release last two frames each.
        for (const bool down : {true, false}) {
            pad->press(button, down);
            run(2);
        }
    }
    void tilt(SDL_GameControllerAxis axis, Sint16 value, int frames) {
        pad->tilt(axis, value);
        run(frames);
        pad->tilt(axis, 0);
        run(2);
    }

    // The full name is needed because this method hides the type of the same name inside the
    // class.
    gravewick::game& game() { return running->game(); }
    bool in(room_id room) { return game().room() == room; }
    double hero_x() { return game().one<player>().position.x; }
    bool shows(std::string_view text) { return std::ranges::count(running->picture().texts(), text) > 0; }

    drive::recording_mixer mixer;
    drive::memory_storage storage;
    drive::no_network network;
    drive::scripted_social social;
    std::optional<platform::host> host;
    std::optional<virtual_pad> pad;
    std::optional<application> running;
};

TEST_F(playthrough, with_a_pad_that_is_unplugged_in_mid_match) {
    constexpr std::string_view plea = "PLEASE RECONNECT CONTROLLER";
    boot(platform_kind::console);
    EXPECT_TRUE(shows(plea));
    pad.emplace(1);
    ASSERT_TRUE(repeat([&] { tap(SDL_CONTROLLER_BUTTON_A); }, [&] { return in(map_test); }));
    ASSERT_TRUE(repeat([&] { tap(SDL_CONTROLLER_BUTTON_A); }, [&] { return !game().paused(); }));

    const double start = hero_x();
    // Set on the pad directly, because tilt() would centre the stick again and it has to be still
    // held over when the pad is pulled out.
    pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    run(15);
    EXPECT_GT(hero_x(), start + 20);

    pad.reset();  // With the stick still held over.
    run(3);
    EXPECT_TRUE(shows(plea));
    const double stopped = hero_x();
    const double zombie_stopped = game().one<zombie_parent>().position.x;
    run(frames_per_second);
    EXPECT_EQ(game().one<zombie_parent>().position.x, zombie_stopped);

    pad.emplace(1);
    run(frames_per_second);
    // The new pad ends the pause by itself, and its stick is centred, so he must stay where he
    // stopped: the old pad's tilt may not live on.
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(hero_x(), stopped);
    tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, 3);
    EXPECT_TRUE(repeat([&] { tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); }, [&] { return game().profile.kills > 0; }));

    tap(SDL_CONTROLLER_BUTTON_START);
    for (int row = 0; row < 2; ++row) tilt(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, 2);
    tap(SDL_CONTROLLER_BUTTON_A);
    run(frames_per_second);
    EXPECT_TRUE(in(room_main_menu));
    EXPECT_GT(game().profile.kills, 0);

    // QUIT asks first, and the pad says no.
    run(frames_per_second);
    // Each tilt returns to the centre, so two of them move the choice down two rows.
    for (int row = 0; row < 2; ++row) tilt(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, 2);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(shows("Are you sure?")) << testing::PrintToString(running->picture().texts());
    tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, 2);
    tap(SDL_CONTROLLER_BUTTON_A);
    run(2);
    // Saying no must close the question and leave the game running, without the same press on A
    // opening it again.
    EXPECT_FALSE(game().paused() || running->ended());
}

TEST_F(playthrough, with_two_fingers) {
    constexpr vec2 start_button{388, 190};
    constexpr vec2 wwz_button{388, 110};
    constexpr vec2 map_card{240, 140};
    constexpr vec2 move_stick{60, 270};
    constexpr vec2 aim_stick{420, 270};
    constexpr vec2 pause_button{460, 20};
    constexpr vec2 quit_button{240, 205};
    constexpr vec2 pull{45, 0};  // A stick that is not yet held reaches little further.

    boot(platform_kind::touch);
    ASSERT_TRUE(repeat([&] { tap(start_button); }, [&] { return in(room_game_settings); }));
    ASSERT_TRUE(repeat([&] { tap(wwz_button); }, [&] { return in(room_select_map); }));
    ASSERT_TRUE(repeat([&] { tap(map_card); }, [&] { return in(map_test); }));

    // He backs away to the right while he fires to the left.
    const double start = hero_x();
    // The fingers keep their own ids throughout, so each stick follows its own finger while both
    // are down.
    touch(SDL_FINGERDOWN, 1, move_stick);
    touch(SDL_FINGERDOWN, 2, aim_stick);
    touch(SDL_FINGERMOTION, 1, move_stick + pull);
    touch(SDL_FINGERMOTION, 2, aim_stick - pull);
    run(15);
    EXPECT_GT(hero_x(), start + 20);
    touch(SDL_FINGERUP, 1, move_stick + pull);
    // Moves the aiming finger to the centre and out again without lifting it, so that every
    // attempt pulls the stick anew until something is killed.
    const auto squeeze = [&] {
        for (const vec2 point : {aim_stick, aim_stick - pull}) touch(SDL_FINGERMOTION, 2, point);
    };
    EXPECT_TRUE(repeat(squeeze, [&] { return game().profile.kills > 0; }));
    touch(SDL_FINGERUP, 2, aim_stick);

    tap(pause_button);
    EXPECT_TRUE(game().paused());
    tap(quit_button);
    run(frames_per_second);
    EXPECT_TRUE(in(room_main_menu));
    EXPECT_GT(game().profile.kills, 0);
}

}  // namespace
}  // namespace gravewick
