/*
 * Prepares a run, then shows a loading text until a timer opens the main menu.
 */
#include "frame/startup.h"

#include "baked/fonts.h"
#include "baked/rooms.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/profile.h"
#include "frame/profile/touch_layout.h"

namespace gravewick {
namespace {

constexpr int loading_frames = 16;

}  // namespace

void startup::on_create() {
    device_port& device = game().device();
    const bool handheld = device.system() != operating_system::desktop;
    // Settled first, because the code below asks for the platform. A platform already set to
    // console stays so on a handheld system.
    if (handheld && !on(platform_kind::console)) game().config.platform = platform_kind::touch;

    apply_sound_setting(game());
    if (on(platform_kind::console)) device.set_full_screen(true);
    device.set_power_save(false);
    device.set_double_tap_as_right_button(false);

    load_profile(game());
    // The defaults are written only when there is no file, so a layout that the player saved
    // survives the next start.
    if (!layout_file(game()).exists()) reset_controls(game());
    arm(open_menu, loading_frames);
}

void startup::on_timer(int /*slot*/) { game().go_to(room_main_menu); }

void startup::draw(canvas& canvas) {
    text_shadowed(canvas, "LOADING...", on_screen({240, 158}), {.font = font_menu, .align = text_align::centre});
}

}  // namespace gravewick
